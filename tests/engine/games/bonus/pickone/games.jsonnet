// Kastiloo, for its simple win display, with free spins under the bonus ids 2 to 8, every pick-one game from id 20
// on, and the art of the coin throws: "test/choices/config". "test/choices-desktop/config" is the same for the desktop, with Ruskabel's sticky wilds.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local square(name, x=0, y=0) = { name: name, rect: kit.box(80, 80), fill: '#48f', x: x, y: y };
local frames(name, count, children=[]) = { name: name, frames: count, stop: 1, children: children };
local field(name) = { name: name, text: '', box: [80, 30] };

local target(labels, children) = { labels: labels, frames: 40, children: [square(null)] + children };
local winLose = target(
  { up: 1, rolling_over: 2, over: 5, rolling_out: 6, out: 9, win: 10, set_win: 15, win_end: 20, lose: 21, lose_end: 30 },
  [frames('mcMystery', 2, [[field('txtCount')]])] + [frames(name, 5) for name in ['mcFreespinsCount', 'mcFeature', 'mcFeatureDescription']]
);
local goodOther = target(
  { out: 1, rolling_over: 2, over: 5, rolling_out: 6, good: 10, good_end: 20, show_other: 21, show_other_end: 30 },
  [frames('mcTable', 200)]
);
// The last target lies beyond a gap in the numbers.
local offers(name, art) = { name: name, from: 'init', children: [
  square('mcBgShadow', 400, 100) { alpha: 0 },
  square('btnStart', 400, 380) { visible: false },
] + [art { name: 'mcTarget' + i, x: 50 + 100 * i, y: 240 } for i in [0, 1, 2, 3, 4, 5, 7]] };
local scene(container, art) = {
  labels: { intro: 3, init: 10, select: 30, outro1: 31, outro1_end: 40, outro2: 41, outro2_end: 50, outro_end: 55 },
  frames: 60,
  children: [offers(container, art), frames('mcMask', 60)] + [frames('mcSymbol' + row, 5) for row in [0, 1, 2]],
};

local GAMES = [
  [name, scene('mcContainer', winLose)]
  for name in ['QuillanderBonus', 'PobstrakeBonus', 'KevantheBonus', 'SkedwynBonus3', 'WendropheBonus', 'RuskabelBonus']
] + [
  ['GruntavelBonus', scene('mcPopup', goodOther)],
  ['YembrookBonus', scene('mcContainer', goodOther)],
  ['BrimvoltGrandBonus', scene('mcContainer', goodOther)],
];

local original = import 'games/152/game.libsonnet';
local changes = std.foldl(
  function(sum, i) sum + slot.bonus.game(20 + i, GAMES[i][0], 'choice' + i, GAMES[i][1], sounds=if i == 0 then { bonus_item_over: kit.sound.click() } else {}),
  std.range(0, std.length(GAMES) - 1),
  {
    bonuses: [{ id: id, type: 'freeSpin' } for id in [2, 3, 4, 5, 6, 7, 8, 10]],
    assets+: {
      FreeRotationResults: original.assets.GiftRotationResults,
      StickyWild: { frames: 20, labels: { sound: 8 }, children: [square(null, 74, 68)] },
      // For the coin throws, which a test switches on with the asset of its class name.
      SymbolWithCoin: { frames: 20, labels: { throw: 8 }, children: [square(null)] },
      FlyingCoin: { frames: 12, children: [square(null)] },
      popupCollect: [
        square('btnStartFreespins', 300, 300),
        square('btnStart', 500, 300),
        field('txtFreespinsCount'),
        frames('mcFreespinsPopupContent', 5, [field('txtFreespinsCount')]),
        frames('mcPopupContent', 4, [field('txtFreespinsCount'), field('txtMultiplier')]),
      ],
    },
    counts+: { StickyWild: 4, SymbolWithCoin: 6, FlyingCoin: 6 },
  }
);

slot.variant(original, 'choices', changes)
+ slot.desktop(original + changes + { assets+: { RuskabelStickyWildsFeature: [], ToStickyWild: { frames: 25 } } }, 'choices-desktop')

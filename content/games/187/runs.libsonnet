// The runs of free spins: the sticky run's frost, which holds a wild, and the pop-up of a run that the player left.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

local WIDTH = m.cell.width - 2;
local HEIGHT = m.cell.height - 2;
local TURN_FRAMES = 25;

// Ice over a held wild, with a rim of frost along its top.
local ice(game) = [
  { rect: kit.box(WIDTH, HEIGHT, 10), fill: { radial: ['#ffffff', '#bfe6ff', '#3d8fd8'], radius: 0.8 }, stroke: [kit.trim, 4] },
  kit.rays(62, '#ffffff') { alpha: 0.5 },
  kit.at(kit.emoji('❄️', 86), 0, -10),
  kit.at([kit.slab(136, 36, kit.blue, 12), kit.at(kit.title('WILD', 28, 140), 0, 2)], 0, 44),
  kit.at(kit.row(6, 24, function(i) { star: [6, 9 - i % 2 * 3, 3], fill: '#ffffff', stroke: ['#7fb8e8', 1] }), 0, -HEIGHT / 2 + 8),
];

local toStickyWild(game) = game.inCell({ frames: TURN_FRAMES, children: [
  kit.group(ice(game)) { alpha: 0, scale: 0.6, keys: [{ frame: 8, alpha: 1, scale: 1.12, ease: 'backOut' }, { frame: 16, scale: 1 }] },
  kit.rays(80, '#ffffff') { alpha: 0, keys: [{ frame: 6, alpha: 0.9 }, { frame: 20, alpha: 0 }] },
  { use: 'Burst', from: 2, to: TURN_FRAMES - 1 },
] });

{
  local game = self,
  local popups = game.popups,
  local sticky = game.rules.featureRules.sticky,
  bonuses+: [{ id: sticky.id, type: 'freeSpin' }],
  ruleNotes+: [
    '3 tents let you choose your free spins: ' + std.join(', ', [run.spins + ' with ' + std.asciiLower(run.perk) for run in game.runs]) + ', or a mystery of them.',
  ],
  assets+: {
    RuskabelStickyWildsFeature: [],
    ToStickyWild: toStickyWild(game),
    StickyWild: game.inCell({ children: ice(game) }),
    // The frost shows inside the reel window only.
    AnimMask: [{ rect: [m.window.x, m.window.y, m.window.width, m.window.height], fill: '#fff' }],
    popupCollect: popups.dialog('WELCOME BACK', [
      kit.named('mcFreespinsPopupContent', kit.frames([
        [kit.at(kit.emoji(run.picture, 104), side * 165, -56) for side in [-1, 1]] + [kit.at(kit.label(run.words, 20, 440), 0, 74)]
        for run in game.runs
      ])),
      kit.named('txtFreespinsCount', kit.title('', 112, 200), 0, -62),
      kit.at(kit.title('FREE SPINS', 42, 400), 0, 36),
      kit.named('btnStartFreespins', kit.button('START', 240, 68), 0, 134),
    ], 390),
  },
  counts+: { StickyWild: game.rules.reels * game.rules.rows, ToStickyWild: game.rules.reels * game.rules.rows },
  sounds+: {
    featureToWild: kit.sound.chime([game.music.root + step for step in [12, 15, 19, 24]], kit.sound.instruments.bell),
  },
}

// Ostrival with Traskell's three maps and their bonus, six cases of which the meter says how many open, in plain
// art: "test/maps/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x=0, y=0) = kit.named(name, kit.number('', 22, 110), x, y);
local meter = { children: std.flattenArrays([[
  { name: 'mcIcon' + option, frames: 6 },
  { name: 'txtCount' + option, text: '' },
  kit.named('barMc' + (option + 1), { rect: [0, 0, 100, 8], fill: '#fff' }, 10, 20 * option),
] for option in [0, 1, 2]]) };
// The journey has 20 frames of its own and the 5 of a full option.
local map = kit.timeline([['start', 3], ['init', 3], ['pause', 1, 'stop'], ['close', 4, 'stop']], [
  kit.named('mcAnimation', { frames: 25 }) { from: 'init' },
  kit.named('btnBack', kit.button('BACK'), 0, 200),
]);

local case = kit.timeline(
  [['out', 1], ['rolling_over', 2], ['over', 1], ['rolling_out', 2], ['rolling_end', 1], ['start', 10], ['end', 1]],
  [kit.slab(90, 50, kit.blue), kit.hitArea(90, 50) { name: 'mcHitZone' }, kit.named('mcText', [field('txtCaption')])]
);
local outro = kit.named('popupOutro', [field('txtTotalWin', -100), kit.named('btnCollect', kit.button('COLLECT'), 100, 0)], 0, 170);
local board = slot.bonus.centered([kit.at(each, 0, -50) for each in kit.pickBoard(case, 6, 5, 100, 60, 'mcEffect', 1)]
                                  + [field('txtTotalWin', -300, 170), field('txtPicks', 300, 170), outro]);

slot.variant(
  import 'games/151/game.libsonnet',
  'maps',
  { assets+: { CollectTraskellBonusFeature: meter } + { ['PopupMap' + option]: map for option in [0, 1, 2] } }
  + slot.bonus.game(22,
                    'TraskellBonus',
                    'cases',
                    { frames: 20, labels: { init: 8 }, children: [kit.named('mcContainer', board) { from: 'init' }] })
)

// Ostrival with plain art for Solvenna's two row-climbing games: "test/rows/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x=0, y=0) = kit.named(name, kit.number('', 22, 110), x, y);
local text = kit.named('mcText', { frames: 5, stop: true, children: [field('txtValue')] });
local target = kit.timeline(
  [
    ['up', 1],
    ['unavailable', 1],
    ['rolling_over', 2],
    ['over', 1],
    ['rolling_out', 2],
    ['good', 3],
    ['txt', 3],
    ['good_end', 1],
    ['bad', 4],
    ['bad_end', 1],
    ['show_other', 3],
    ['show_other_end', 1],
  ],
  [kit.slab(90, 50, kit.blue), text]
) { stop: true };
local targets = [
  kit.named('mcTarget' + row + column, target, (column - 3.5) * 110, (1.5 - row) * 70)
  for row in std.range(0, 3)
  for column in std.range(1, 6)
];
local popup = kit.named('popupOutro', [
  field('txtTotalWin', -100),
  field('txtCoins', -100, 40),
  field('txtTotalBet', -100, 80),
  kit.named('btnCollect', kit.button('COLLECT'), 100, 0),
], 0, 170);
local container = kit.named('mcContainer', [field('txtTotalWin', -300, 170)] + targets + [popup], 640, 300);
local scene = { frames: 8, labels: { init: 3 }, children: [container] };

slot.variant(
  import 'games/151/game.libsonnet',
  'rows',
  slot.bonus.game(41, 'SolvennaSlotBonus', 'rows', scene)
  + slot.bonus.game(42, 'SolvennaSlotBonus2', 'rows2', scene)
)

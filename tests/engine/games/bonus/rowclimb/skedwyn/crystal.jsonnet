// Ostrival with plain art for Skedwyn's crystal climb: "test/crystal/config". Bonus 95 has no explosions.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x=0, y=0) = kit.named(name, kit.number('', 22, 110), x, y);
// The prize picture enters a frame into the reveal.
local prize = kit.named('mcPrize', { frames: 3, stop: true, children: [field('txtPrize'), kit.named('mcWinAll', kit.slab(30, 10, kit.green))] }) { from: 'win+1' };
local jewel = kit.timeline(
  [['up', 1], ['rolling_over', 2], ['over', 1], ['rolling_out', 2], ['out', 1], ['win', 3], ['win_end', 1], ['lose', 3], ['lose_end', 1]],
  [kit.slab(90, 60, kit.blue), prize, kit.named('mcCrystal', kit.slab(20, 20, kit.purple), 30, -20), kit.hitArea(90, 60) { name: 'mcHitarea' }]
) { stop: true };
local jewels = kit.named('mcJewels', [
  kit.named('mcTarget' + row + column, jewel, (column - 2.5) * 100, (1.5 - row) * 80)
  for row in std.range(0, 3)
  for column in std.range(0, 5)
]);
local container = kit.named('mcContainer', kit.timeline([['init', 4], ['stop', 1, 'stop']], [
  jewels,
  kit.named('mcTotalWin', [field('txtTotalWin'), kit.named('mcBoom', { frames: 6, children: [kit.slab(40, 40, kit.orange)] }, 60, 0)], -450, 250),
  kit.named('mcCrystal', [kit.named('mcJackpot', [field('txtJackpot')])], 0, -260),
  kit.named('mcCrystalWin', { frames: 6, children: [kit.slab(60, 60, kit.pink)] }, 0, -260),
]), 640, 360);
local popup = kit.named('mcPopup', [
  field('txtTotalWin', 0, -40),
  field('txtCoins', 0, -10),
  field('txtBet', 0, 20),
  kit.named('btnCollect', kit.button('COLLECT'), 0, 90),
], 640, 300);
local scene = { frames: 9, labels: { intro: 1, init: 4, stop: 8 }, stop: [8], children: [container, popup] };
local boom = kit.timeline([['start', 3], ['boom', 2], ['fade', 3]], [kit.slab(90, 60, kit.red)]);

slot.variant(
  import 'games/151/game.libsonnet',
  'crystal',
  slot.bonus.game(94, 'SkedwynBonus2', 'crystal', scene, movie={ exports: { ['bonusBoom_' + c]: boom for c in std.range(0, 5) } })
  + slot.bonus.game(95, 'SkedwynBonus2', 'plain', scene)
)

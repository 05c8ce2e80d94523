// Ostrival with the select games of one pick over the reels. The configuration is "test/select/config".
local kit = import 'kit/kit.libsonnet';
local m = import 'kit/slot/metrics.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local reelX(n) = m.window.x + m.cell.width * (n - 0.5);
local item(n) = kit.named('item_' + n, kit.timeline(
  [['intro', 8], ['loop_start', 10], ['loop_end', 1], ['select', 10], ['end', 1, 'stop'], ['stop', 1, 'stop'], ['disabled', 1, 'stop']],
  [kit.glow(70), kit.emoji('💎', 110), kit.named('mc_animation', kit.pulse(kit.sparkle(20), frames=10)), kit.named('mc_hitarea', kit.hitArea(140, 400))]
), reelX(n), m.centerY);
local result = { frames: 12, children: [
  kit.glow(120),
  kit.named('mc_featureTxt', kit.states(
    [['wild', kit.title('WILD REEL', 36)], ['rising', kit.title('RISING WINS', 36)], ['x3', kit.title('WINS X3', 36)]],
    [kit.named('tfFSCount', kit.number('', 40), 0, 50)]
  )),
] };
local scene = { children: [item(n) for n in std.range(1, 5)] };

slot.variant(
  import 'games/151/game.libsonnet',
  'select',
  slot.bonus.game(5, 'QuimbrelBonus', 'select', scene, {}, { exports: { mc_result: result } })
)

// Ostrival with the level wheels: Thornquay's first as bonus 9 (and 3 and 5, the ids of its picks under way), its
// second as bonus 10. The configuration is "test/levelwheel/config".
local kit = import 'kit/kit.libsonnet';
local boards = import 'kit/slot/boards.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x=0, y=0, size=26) = kit.named(name, kit.number('', size, 160), x, y);
local kinds = ['', '_multiplier', '_freespins', '_collect'];
local target = kit.timeline(
  boards.hover
  + [['win', 3], ['txt', 5], ['win_end', 1, 'stop']]
  + std.flattenArrays([[['win' + kind, 8], ['win' + kind + '_end', 1, 'stop']] for kind in kinds[1:]])
  + std.flattenArrays([[['lose' + kind, 6], ['lose' + kind + '_end', 1, 'stop']] for kind in kinds]),
  [
    kit.slab(110, 90, kit.blue),
    kit.named('mcHitArea', kit.hitArea(110, 90)),
    kit.named('mcText', [kit.named('txtValue', kit.number('', 24, 100))]),
    kit.named('mcItem', { frames: 3, stop: true, children: [kit.emoji('💰', 40)] }, 0, -30),
  ]
);
local sector(n) = kit.named('mcSector' + n, { frames: 6, stop: true, children: [kit.star(20)] }, 0, -170);
local wheel = kit.named('mcWheel', {
  children: [kit.wheel(['COINS', 'PICK', 'PICK', 'PICK', 'JACKPOT', 'PICK', 'PICK', 'PICK'], 200)]
            + [sector(n) for n in std.range(0, 7)]
            + [kit.named('mcIsNotAvailable', kit.title('MIN BET 10', 24), 0, 60), kit.named('mcHitArea', kit.hitArea(400, 400))],
});
local pick(name, count, extra) = kit.named(name, {
  children: [kit.at(each, 0, -40) for each in kit.pickBoard(target, count, 3, 130, 110, 'mcTarget', 0)] + extra,
});
local popup = kit.named('mcPopup', kit.timeline(
  [['plain', 1, 'stop'], ['popup_win', 1, 'stop'], ['popup_fs_with_wild_reel', 1, 'stop'], ['popup_fs', 1, 'stop']],
  [
    kit.title('YOU WIN', 40),
    field('txtTotalWin', 0, 50),
    field('txtFreespins', -120, 90),
    field('txtFreespinsMultiplier', 120, 90),
    field('txtMultiplier', -120, 130),
    field('txtTotalBet', 120, 130),
    kit.named('btnCollect', kit.button('COLLECT'), 0, 190),
  ]
)) { visible: false };
local scene = kit.timeline(
  [
    ['start', 2],
    ['wheel', 4],
    ['wheel_init', 3],
    ['wheel_stop', 1, 'stop'],
    ['freespins', 4],
    ['freespins_init', 3],
    ['freespins_stop', 1, 'stop'],
    ['coins', 4],
    ['coins_init', 3],
    ['coins_stop', 1, 'stop'],
    ['jackpot', 4],
    ['jackpot_init', 40],
    ['jackpot_stop', 1, 'stop'],
  ],
  slot.bonus.centered([
    kit.named('mcIntroGlow', { frames: 5, children: [kit.glow(60)] }, 0, -250),
    wheel { from: 'start', to: 'wheel_stop' },
    kit.named('mcArrow', { frames: 4, children: [kit.star(30)] }, 0, -220) { from: 'start', to: 'wheel_stop' },
    kit.named('mcBottomText', kit.title('CLICK THE WHEEL', 28), 0, 230) { from: 'start', to: 'wheel_stop' },
    pick('freespinsContainer', 6, [field('txtFreespins', -120, 150), field('txtMultiplier', 120, 150), kit.named('mcLayout', kit.hitArea(10, 10))])
    { from: 'freespins', to: 'freespins_stop' },
    pick('coinsContainer', 3, [kit.named('mcBottomText', { frames: 5, stop: true, children: [kit.title('LUCKY!', 28)] }, 0, 150)])
    { from: 'coins', to: 'coins_stop' },
    kit.named('mcJackpot', [kit.title('JACKPOT', 40), field('txtValue', 0, 60, 40)]) { from: 'jackpot' },
    popup,
  ])
);
local game(id, className) = slot.bonus.game(id, className, 'levelwheel', scene);

slot.variant(
  import 'games/151/game.libsonnet',
  'levelwheel',
  game(9, 'ThornquayBonus') + game(3, 'ThornquayBonus') + game(5, 'ThornquayBonus') + game(8, 'ThornquayBonus2')
)

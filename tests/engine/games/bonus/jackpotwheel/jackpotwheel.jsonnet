// Ostrival with the wheels of jackpot sectors: Renquish's as bonus 7, Wimbletoft's as bonus 8. The configuration is
// "test/jackpotwheel/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local face(sectors) = kit.wheel(sectors, 200) + { name: 'mcWheel', alpha: 0.5 };
local wheel(sectors) = {
  frames: 3,
  labels: { jackpot_mini: 1, jackpot_maxi: 2 },
  stop: true,
  children: [face(sectors), kit.named('mcHitArea', kit.hitArea(400, 400))],
};
local popup = { frames: 2, stop: true, children: [kit.title('YOU WIN', 40)] };
local container(sectors) = kit.named('mcWheelContainer', kit.timeline(
  [
    ['intro', 4],
    ['init_wheel', 4],
    ['press_to_start', 1, 'stop'],
    ['game', 1, 'stop'],
    ['spin', 4],
    ['win', 1, 'stop'],
    ['win_popup', 6],
    ['win_popup_end', 1, 'stop'],
    ['jackpot_popup', 6],
    ['jackpot_popup_end', 1, 'stop'],
  ],
  [
    kit.named('mcWheel', wheel(sectors)),
    kit.named('mcArrow', { frames: 4, children: [kit.star(30)] }, 0, -220),
    kit.named('mcPopup', { frames: 2, stop: true, children: [
      kit.title('PRIZE', 40),
      kit.named('txtCoins', kit.number('', 30), -60, 40),
      kit.named('txtBet', kit.number('', 30), 60, 40),
    ] }, 0, 150),
    kit.named('mcJackpotType', popup, 0, 100),
    kit.named('mcJackpotWinValue', [kit.named('txtValue', kit.number('', 40))], 0, 200),
    kit.named('btnCollect', kit.button('COLLECT'), 0, 260),
  ]
));
local scene(sectors) = { children: slot.bonus.centered([container(sectors)]) };

slot.variant(
  import 'games/151/game.libsonnet',
  'jackpotwheel',
  slot.bonus.game(7, 'RenquishWheelBonus', 'renquishwheel', scene(['MAXI', '100', 'MINI', '200', 'MAXI', '300', 'MINI', '400']))
  + slot.bonus.game(8, 'WimbletoftWheelBonus', 'wimbletoftwheel', scene(['FS', '100', 'SMALL', '200', 'FS', '300', 'FS', 'BIG', 'FS', '400']))
)

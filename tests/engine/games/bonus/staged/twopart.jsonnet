// Ostrival with the three two-part pick games: Brimvolt under id 5, Glimwhorl under 6 and Ostrival's own under 7.
// The configuration is "test/twopart/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

// idle 1, rolling_over 2-4, over 5, rolling_out 6-8, good 9-11, txt 12-14, good_end 15, out 16, show_other 17-22,
// show_other_end 23.
local target = kit.timeline(
  [
    ['idle', 1, 'stop'],
    ['rolling_over', 3],
    ['over', 1, 'stop'],
    ['rolling_out', 3],
    ['good', 3],
    ['txt', 3],
    ['good_end', 1, 'stop'],
    ['out', 1, 'stop'],
    ['show_other', 6],
    ['show_other_end', 1, 'stop'],
  ],
  [
    kit.named('mcHitZone', kit.hitArea(140, 140)) { keys: [{ frame: 1, alpha: 0 }] },
    kit.group([kit.disc(64, kit.teal), kit.emoji('🎁', 80)]) { during: ['idle', 'rolling_over', 'over', 'rolling_out', 'good', 'out'] },
    kit.group([kit.disc(64, kit.yellow), kit.emoji('💰', 60)]) { during: ['txt', 'good_end'] },
    kit.group([kit.disc(64, kit.grey)]) { during: ['show_other', 'show_other_end'] },
    kit.named('mcDoors', kit.frames([kit.title(std.toString(n), 20, 40) for n in [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]]), 0, -50),
    kit.named('mcText', [kit.named('txtValue', kit.title('', 34, 130))], 0, 20) { keys: [
      { frame: 1, alpha: 0 },
      { frame: 11, alpha: 0 },
      { frame: 12, alpha: 1, ease: 'hold' },
      { frame: 16, alpha: 0, ease: 'hold' },
      { frame: 17, alpha: 0 },
      { frame: 22, alpha: 0.7 },
    ] },
  ],
);

local board(part, count, behind=[], extra=[]) = kit.named('mcContainer' + part, {
  children: [kit.panel(1000, 480, kit.night)] + behind + kit.pickBoard(target, count, 4, 180, 170, prefix='mcTarget', first=0) + extra,
});

local popup = kit.named('popupOutro', [
  kit.window(620, 420, 'YOU WON', kit.night),
  kit.named('txtTotalWin', kit.number('', 60, 400), 0, -20),
  kit.named('txtCoins', kit.number('', 26, 200), -120, 70),
  kit.named('txtBet', kit.number('', 26, 200), 120, 70),
  kit.named('btnCollect', kit.button('COLLECT'), 0, 150),
]);

local scene = kit.timeline(
  [['start', 1, 'stop'], ['intro0', 4], ['init0', 4], ['part0', 1, 'stop'], ['intro1', 4], ['init1', 4], ['part1', 1, 'stop']],
  [slot.bonus.backdrop(kit.teal)] + slot.bonus.centered([
    board(0, 4, [kit.named('mcHighlights', kit.blink(kit.glow(300)))]) { from: 'init0', to: 'part0' },
    board(1, 8, [], [
      kit.named('txtPicks', kit.number('', 30, 120), -420, -200),
      kit.named('txtTotalWin', kit.number('', 30, 200), 400, -200),
    ]) { from: 'init1' },
    popup,
  ]),
);

slot.variant(
  import 'games/151/game.libsonnet',
  'twopart',
  slot.bonus.game(5, 'BrimvoltBonus', 'brimvolt', scene, { need_hide_hud: true })
  + slot.bonus.game(6, 'GlimwhorlBonus', 'glimwhorl', scene, { need_hide_hud: true })
  + slot.bonus.game(7, 'OstrivalBonus', 'ostrivaltwo', scene, { need_hide_hud: true })
)

// The waterhole: one pick among the animals wins a number of picks, which then open the baskets at the water for coins.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local WATER = kit.tone('#9fe8ff', '#2a8fc4', '#0f4a78', '#06203a');
local BAR_Y = 190;

// idle 1, rolling_over 2-4, over 5, rolling_out 6-8, good 9-11, txt 12-14, good_end 15, out 16, show_other 17-22,
// show_other_end 23. The value shows from "txt" on when picked, and dimmed when turned over.
local target(cover, inside) = kit.timeline(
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
    kit.named('mcHitZone', kit.hitArea(150, 150)) { keys: [{ frame: 1, alpha: 0 }] },
    kit.group([kit.disc(70, WATER), kit.emoji(cover, 96)]) {
      during: ['idle', 'rolling_over', 'over', 'rolling_out', 'good', 'out'],
      keys: [{ frame: 'rolling_over', scale: 1 }, { frame: 'over', scale: 1.12, ease: 'quadOut' }, { frame: 'out', scale: 1 }],
    },
    kit.group([kit.glow(90), kit.disc(70, kit.yellow), kit.emoji(inside, 64)]) { during: ['txt', 'good_end'] },
    kit.burst(90, 10, 12) { from: 'txt', to: 'good_end' },
    kit.group([kit.disc(70, kit.grey), kit.emoji(inside, 52)]) { alpha: 0.6, during: ['show_other', 'show_other_end'] },
    kit.named('mcText', [kit.named('txtValue', kit.title('', 34, 136), 0, 36)]) { keys: [
      { frame: 1, alpha: 0 },
      { frame: 11, alpha: 0 },
      { frame: 12, alpha: 1, ease: 'hold' },
      { frame: 16, alpha: 0, ease: 'hold' },
      { frame: 17, alpha: 0 },
      { frame: 22, alpha: 0.75 },
    ] },
  ],
);

local animals = target('🦓', '🎟️');
local basket = target('🧺', '💰');

local frame(title, game) = [
  kit.shade(1800, 1100, '#05010f70'),
  kit.at(kit.panel(900, 470, WATER, 30, 8), 0, -10),
  kit.at(kit.ribbon(480, 58, game.accent), 0, -240),
  kit.at(kit.title(title, 36, 460), 0, -237),
];

local firstBoard(game, rule) = frame('PICK AN ANIMAL', game) + [
  kit.named('mcHighlights', kit.blink(kit.at(kit.glow(330, '#bff4ff'), 0, -20))),
  kit.at(kit.caption('One of them holds your picks at the waterhole', 24, 700), 0, BAR_Y),
] + [kit.at(t, 0, -30) for t in kit.pickBoard(animals, rule.targets, rule.targets, 200, 160, 'mcTarget', 0)];

local secondBoard(game, rule) = frame('THE WATERHOLE', game) + [
  kit.at(kit.caption('PICKS LEFT', 24, 160), -300, BAR_Y),
  kit.at(kit.well(90, 60, WATER), -180, BAR_Y),
  kit.named('txtPicks', kit.number('', 36, 80, kit.gold), -180, BAR_Y),
  kit.at(kit.caption('TOTAL WIN', 24, 150), 60, BAR_Y),
  kit.at(kit.well(230, 60, WATER), 250, BAR_Y),
  kit.named('txtTotalWin', kit.number('', 36, 220, kit.gold), 250, BAR_Y),
] + [kit.at(t, 0, -40) for t in kit.pickBoard(basket, std.length(rule.prizes), 5, 160, 160, 'mcTarget', 0)];

local popup(game) = kit.named('popupOutro', [
  kit.shade(1800, 1100, '#05010fa0'),
  kit.glow(260),
  kit.window(600, 380, 'WATERHOLE WIN', game.tone, game.accent),
  kit.at(kit.well(380, 84, game.tone), 0, -10),
  kit.named('txtTotalWin', kit.number('', 52, 360, kit.gold), 0, -10),
  kit.named('btnCollect', kit.button('COLLECT', 220, 70), 0, 110),
]);

local scene(game, rule) = kit.timeline(
  [['start', 1, 'stop'], ['intro0', 6], ['init0', 6], ['part0', 1, 'stop'], ['intro1', 8], ['init1', 6], ['part1', 1, 'stop']],
  slot.bonus.centered([
    kit.named('mcContainer0', { children: firstBoard(game, rule) }) {
      from: 'init0',
      to: 'part0',
      keys: [{ frame: 'init0', alpha: 0 }, { frame: 'part0', alpha: 1 }],
    },
    kit.named('mcContainer1', { children: secondBoard(game, rule) }) {
      from: 'init1',
      keys: [{ frame: 'init1', alpha: 0, scale: 0.9 }, { frame: 'part1', alpha: 1, scale: 1, ease: 'quadOut' }],
    },
    popup(game),
  ]),
);

// `game` is the game that it is added to.
function(game)
  local root = game.music.root, rule = game.rules.featureRules.picks;
  slot.bonus.game(rule.id, 'OstrivalBonus', 'waterhole', scene(game, rule), { need_hide_hud: true }, sounds={
    // The same sounds as the Diamond Dig's, whose names it shares.
    intro: sound.win(root + 7, 7),
    bonusbg: sound.music(root + 5, 120, seed=19),
    outro: sound.fanfare(root + 5),
    win: sound.sparkle(root + 24),
  }) { ruleNotes+: ['Wilds on ' + ['two', 'three', 'four', 'five'][rule.count - 2] + ' reels or more lead to the Waterhole: one animal wins your picks, and each pick opens a basket of coins.'] }

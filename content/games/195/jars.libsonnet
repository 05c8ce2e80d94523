// Wistrane's Baskets and Jars: three baskets of which the player opens one for two, three or four lives, then a shelf
// of jars of honey and dust. Every honey jar fills the big jar by a step, every dusty one costs a life, and the fuller
// the big jar when the lives run out, the more it pays.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local MAX_LIVES = 4;
local MAX_FILL = 9;

local hearts(total, left) = kit.row(total, 44, function(n) kit.emoji(if n < left then '❤️' else '🤍', 36));

// up 1, rising 2-4, over 5, win 6-9, set_win 10-12, win_end 13, lose 14-17, set_lose 18-20, lose_end 21.
local basket = kit.timeline(
  [
    ['up', 1, 'stop'],
    ['rising', 3],
    ['over', 1, 'stop'],
    ['win', 4],
    ['set_win', 3],
    ['win_end', 1, 'stop'],
    ['lose', 4],
    ['set_lose', 3],
    ['lose_end', 1, 'stop'],
  ],
  [
    kit.named('mcHitarea', kit.hitArea(220, 230)) { keys: [{ frame: 1, alpha: 0 }] },
    kit.group([kit.glow(130, '#ffe9a0')]) { during: ['over', 'win', 'set_win', 'win_end'] },
    kit.group([kit.panel(200, 220, kit.orange), kit.at(kit.emoji('🧺', 110), 0, -30)]) {
      during: ['up', 'rising', 'over', 'win', 'set_win', 'win_end'],
      keys: [{ frame: 'up', scale: 1 }, { frame: 'over', scale: 1.08 }, { frame: 'win', scale: 1.08 }, { frame: 'set_win', scale: 1.15, ease: 'backOut' }],
    },
    kit.group([kit.panel(200, 220, kit.grey), kit.at(kit.emoji('🧺', 96), 0, -30)]) { alpha: 0.7, during: ['lose', 'set_lose', 'lose_end'] },
    kit.named('mcValue', kit.frames([
      [kit.at(hearts(lives, lives), 0, -10), kit.at(kit.caption(lives + ' LIVES', 24, 180), 0, 40)]
      for lives in [2, 3, 4]
    ]), 0, 55) { keys: [{ frame: 1, alpha: 0 }, { frame: 'set_win', alpha: 0, ease: 'hold' }, { frame: 'set_win+2', alpha: 1 }, { frame: 'lose', alpha: 0, ease: 'hold' }, { frame: 'set_lose+2', alpha: 1 }] },
  ],
);

// up 1, rising 2-4, over 5, then for each result a run of five frames and its resting frame.
local jarArt = kit.timeline(
  [['up', 1, 'stop'], ['rising', 3], ['over', 1, 'stop']]
  + std.flattenArrays([[[run, 5], [run + '_end', 1, 'stop']] for run in ['win', 'lose', 'win_other', 'lose_other']]),
  [
    kit.named('mcHitarea', kit.hitArea(130, 150)) { keys: [{ frame: 1, alpha: 0 }] },
    kit.group([kit.disc(62, kit.night), kit.emoji('🫙', 90)]) {
      during: ['up', 'rising', 'over', 'win', 'lose'],
      keys: [{ frame: 'up', scale: 1 }, { frame: 'over', scale: 1.12 }, { frame: 'win', scale: 1.12 }, { frame: 'win+4', scale: 0.2 }],
    },
    kit.group([kit.glow(80, '#ffd34d'), kit.disc(62, kit.yellow), kit.emoji('🍯', 90)]) {
      during: ['win_end'],
    },
    kit.group([kit.disc(62, kit.grey), kit.emoji('💨', 80)]) { during: ['lose_end'] },
    kit.group([kit.disc(62, kit.yellow), kit.emoji('🍯', 70)]) { alpha: 0.55, during: ['win_other', 'win_other_end'] },
    kit.group([kit.disc(62, kit.grey), kit.emoji('💨', 60)]) { alpha: 0.55, during: ['lose_other', 'lose_other_end'] },
  ],
);

// The big jar: "level<n>" rests at fill n; the frames between two levels rise to the next one.
local FILL_STEP = 4;
local bigJar = kit.timeline(
  [['level' + n, if n < MAX_FILL then FILL_STEP else 1, 'stop'] for n in std.range(1, MAX_FILL)],
  [
    kit.panel(180, 330, kit.night),
    kit.named('fill', { rect: [-75, -300, 150, 300], fill: '#ffb300' }, 0, 150) {
      scaleY: 0.01,
      keys: [{ frame: 1 + (n - 1) * FILL_STEP, scaleY: (n - 1) / (MAX_FILL - 1) + 0.01 } for n in std.range(1, MAX_FILL)],
    },
    kit.at(kit.emoji('🍯', 70), 0, -200),
    kit.named('mcUp', kit.timeline([['rest', 1, 'stop'], ['splash', 8]], [kit.group([kit.burst(90)]) { during: ['splash'] }]), 0, -120),
  ],
);

// The lives: "lives_<total>_<left>", totals downwards, each total followed by its frame with no life left.
local livesFrames = std.flattenArrays([
  [['lives_' + total + '_' + left, 1, 'stop'] for left in std.reverse(std.range(1, total))]
  + [['none_' + total, 1, 'stop']]
  for total in std.reverse(std.range(2, MAX_LIVES))
]);
local lives = kit.timeline(
  livesFrames,
  [kit.group(hearts(total, left)) { during: ['lives_' + total + '_' + left] } for total in std.range(2, MAX_LIVES) for left in std.range(1, total)]
  + [kit.group(hearts(total, 0)) { during: ['none_' + total] } for total in std.range(2, MAX_LIVES)],
);

local baskets = [kit.panel(1000, 500, kit.night), kit.at(kit.title('PICK A BASKET', 46), 0, -200), kit.at(kit.caption('It holds your lives for the jars', 24, 600), 0, -150)]
                + [kit.named('mcTarget' + i, basket, (i - 1) * 280, 50) for i in [0, 1, 2]];

// `jars` to pick, in rows of five.
local shelf(jars, jar) = [kit.panel(1100, 540, kit.night), kit.at(kit.title('FIND THE HONEY', 40), 90, -225)]
                         + [kit.named('mcTarget' + i, jar, -170 + (i % 5) * 150, -90 + std.floor(i / 5) * 180) for i in std.range(0, jars - 1)]
                         + [kit.named('mcJar', bigJar, -430, 40), kit.named('mcLives', lives, 90, 220)];

// It shades the whole shelf; its ribbon comes below the shelf's title, and its foot above the lives.
local popup = kit.named('mcPopup', [
  kit.shade(1100, 540, '#05010fb0'),
  kit.at(kit.window(640, 380, 'HONEY HARVEST', kit.night), 0, 12),
  kit.at(kit.caption('COINS', 22, 180), -140, -83),
  kit.named('txtCoins', kit.number('', 40, 200), -140, -43),
  kit.at(kit.caption('BET', 22, 180), 140, -83),
  kit.named('txtBet', kit.number('', 40, 200), 140, -43),
  kit.at(kit.caption('TOTAL WIN', 24, 240), 0, 10),
  kit.named('txtTotalWin', kit.number('', 58, 420), 0, 60),
  kit.named('btnCollect', kit.button('COLLECT'), 0, 146),
]);

{
  jar: jarArt,
  // `jars` is the number of jars on the rule's shelf; `jar` the art of one.
  scene(jars, jar=jarArt)::
    kit.timeline(
      [['stop', 1, 'stop'], ['intro', 4], ['init0', 4], ['level0', 1, 'stop'], ['intro1', 6], ['init1', 4], ['level1', 1, 'stop']],
      [slot.bonus.backdrop(kit.orange)] + slot.bonus.centered([
        kit.named('mcContainer0', { children: baskets }) { from: 'init0', to: 'level0' },
        kit.named('mcContainer1', { children: shelf(jars, jar) }) { from: 'init1' },
        popup,
      ]),
    ),

  sounds(root):: {
    bonus3_intro: sound.win(root + 7, 7),
    bonus3_bg: sound.music(root + 2, 110, seed=31),
    bonus3_outro: sound.fanfare(root + 5),
    bonus3_switch_level: sound.chime([root + 12, root + 16, root + 19]),
    bonus3_banka_win: sound.sparkle(root + 24),
    bonus3_banka_over: sound.pop(root + 12),
    bonus3_banka_lose: sound.lose(),
    bonus3_kolba_up: sound.ding(root + 19),
    bonus3_lost_life: sound.lose(),
    bonus3_basket_open: sound.win(root + 12, 4),
    bonus3_basket_over: sound.pop(root + 7),
  },

  // `game` is the game that it is added to.
  bonus(game)::
    local rule = game.rules.featureRules.jars;
    slot.bonus.game(rule.id, 'WistraneBonus3', 'jars', $.scene(std.length(rule.shelf)), sounds=$.sounds(game.music.root)) {
      ruleNotes+: ['Three baskets lead to the honey shelf: one basket gives two to four lives, every honey jar fills the big jar, and the fuller it is when the lives run out, the more it pays.'],
    },
}

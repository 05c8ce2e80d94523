// The art of VormandaBonus for the tests: a board of eight gems, three wheels of twenty sectors and the results.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local tones = [kit.blue, kit.red, kit.yellow];
local gems = ['💎', '❤️', '⭐'];

// Covered on "up"; a picked colour plays from "win<c>", one passed over from "lose<c>".
local target = kit.timeline(
  [['up', 1, 'stop'], ['rolling_over', 3], ['over', 1, 'stop'], ['rolling_out', 3], ['out', 1, 'stop']]
  + std.flattenArrays([[['win' + c, 6], ['win' + c + '_end', 1, 'stop']] for c in [1, 2, 3]])
  + std.flattenArrays([[['lose' + c, 6], ['lose' + c + '_end', 1, 'stop']] for c in [1, 2, 3]]),
  [kit.named('mcHitArea', kit.hitArea(130, 130)) { keys: [{ frame: 1, alpha: 0 }] }]
  + [kit.group([kit.disc(60, kit.night), kit.emoji('❔', 70)]) { during: ['up', 'rolling_over', 'over', 'rolling_out', 'out'] }]
  + [kit.group([kit.disc(60, tones[c - 1]), kit.emoji(gems[c - 1], 80)]) { during: ['win' + c, 'win' + c + '_end'] } for c in [1, 2, 3]]
  + [kit.group([kit.disc(60, kit.grey), kit.emoji(gems[c - 1], 60)]) { alpha: 0.6, during: ['lose' + c, 'lose' + c + '_end'] } for c in [1, 2, 3]],
);

// Blue and red animate each step; yellow has still frames only.
local animated(tone) = kit.timeline(
  [['collected_0', 1, 'stop']] + std.flattenArrays([[['collected_' + n + '_start', 5], ['collected_' + n + '_end', 1, 'stop']] for n in [1, 2, 3]]),
  [kit.disc(40, kit.night)] + [kit.group(kit.title(std.toString(n), 40, 80)) { during: ['collected_' + n + '_start', 'collected_' + n + '_end'] } for n in [1, 2, 3]]
  + [kit.group(kit.disc(14, tone)) { x: -50 }],
);
local still(tone) = kit.states(
  [['collected_' + n, kit.title(std.toString(n), 40, 80)] for n in [0, 1, 2, 3]],
  [kit.disc(40, kit.night), kit.group(kit.disc(14, tone)) { x: -50 }],
);
local collected(y) = [
  kit.named('mcCollectedItem0', animated(kit.blue), -420, y),
  kit.named('mcCollectedItem1', animated(kit.red), -420, y + 90),
  kit.named('mcCollectedItem2', still(kit.yellow), -420, y + 180),
];

local items = [kit.panel(1100, 540, kit.night)] + kit.pickBoard(target, 8, 4, 160, 160, prefix='mcTarget', first=0) + collected(-180) + [
  kit.named('mcPicksPanel', [
    kit.named('txtPicks', kit.number('3', 40, 80)),
    kit.named('mcPicksText', kit.frames([kit.label('PICK LEFT', 20, 160), kit.label('PICKS LEFT', 20, 160)]), 0, 40),
  ], 420, 0),
];

local sector = kit.states([['plain', kit.disc(16, kit.night)], ['lit', kit.disc(16, kit.yellow)]]);
local wheel(w) = kit.named('mcWheel' + w, { children: [kit.disc(130, tones[w])] + kit.ring(20, 105, function(s) kit.named('mcSector' + s, sector)) }, (w - 1) * 320, 0);
local arrow = kit.frames([kit.star(20, kit.grey), kit.star(20, kit.yellow)]);
local wheels = [kit.panel(1100, 540, kit.night)] + [wheel(w) for w in [0, 1, 2]]
               + [kit.named('mcWheelAnimation' + w, [kit.named('mcSpark', kit.spin(kit.sparkle(60)))], (w - 1) * 320, 0) for w in [0, 1]]
               + [kit.named('mcArrow' + w + '_' + k, arrow, (w - 1) * 320 + (k - 1) * 50, -170) for w in [0, 1, 2] for k in [0, 1, 2]];

local results = [kit.panel(1100, 540, kit.night), kit.at(kit.title('YOUR WIN', 56), 0, -210)] + collected(-120) + [
  kit.named('txtBlueWin', kit.number('', 30, 200), -100, -120),
  kit.named('txtRedWin', kit.number('', 30, 200), -100, -30),
  kit.named('txtYellowWin', kit.number('', 30, 200), -100, 60),
  kit.named('txtBet', kit.number('', 30, 200), 200, -30),
  kit.named('txtTotalWin', kit.number('', 40, 300), 200, 60),
  kit.named('btnCollect', kit.button('COLLECT'), 0, 200),
];

local scene = kit.timeline(
  [
    ['start', 1, 'stop'],
    ['intro0', 4],
    ['init0', 4],
    ['level0', 1, 'stop'],
    ['intro1', 4],
    ['init1', 4],
    ['level1', 1, 'stop'],
    ['intro2', 4],
    ['init2', 4],
    ['level2', 1, 'stop'],
  ],
  [slot.bonus.backdrop(kit.purple)] + slot.bonus.centered([
    kit.named('mcIntro', kit.frames([kit.title('PICK THE GEMS', 60), kit.title('PICK THE GEMS', 64)])) { to: 'init0' },
    kit.named('mcContainer0', { children: items }) { from: 'init0', to: 'level0' },
    kit.named('mcContainer1', { children: wheels }) { from: 'init1', to: 'level1' },
    kit.named('mcContainer2', { children: results }) { from: 'init2', to: 'level2' },
  ]),
);

slot.bonus.game(5, 'VormandaBonus', 'vormanda', scene, sounds={ bonus_over: kit.sound.click() })

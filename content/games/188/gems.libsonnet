// Vormanda's Gem Wheels: a board of twelve ice blocks that hide blue, red and yellow gems; each gem found lights one
// more arrow of the wheel of its colour, and the three wheels then turn once. Blue and red sectors pay line bets,
// yellow ones multiply them.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local tones = [kit.blue, kit.red, kit.yellow];
local names = ['BLUE', 'RED', 'YELLOW'];
local SECTORS = 20;
local STEP = 360 / SECTORS;
// Where each arrow of a wheel points, as the sectors past the stop that it wins; the red and yellow wheels stop half
// a sector further round.
local offsets = [[2, 1, 0], [2, 0, 19], [1, 19, 16]];
local halfShift = [0, STEP / 2, STEP / 2];
local wheelX(w) = (w - 1) * 360;
local WHEEL_Y = 10;
local RADIUS = 140;

// An ice block on "up"; a gem found plays from "win<c>", one passed over from "lose<c>".
local block = [kit.slab(124, 112, kit.tone('#e4fbff', '#7fd6f5', '#2a78b0', '#0a2a4e'), 18), kit.emoji('🧊', 72)];
local target = kit.timeline(
  [['up', 1, 'stop'], ['rolling_over', 3], ['over', 1, 'stop'], ['rolling_out', 3], ['out', 1, 'stop']]
  + std.flattenArrays([[['win' + c, 8], ['win' + c + '_end', 1, 'stop']] for c in [1, 2, 3]])
  + std.flattenArrays([[['lose' + c, 6], ['lose' + c + '_end', 1, 'stop']] for c in [1, 2, 3]]),
  [kit.named('mcHitArea', kit.hitArea(124, 112)) { keys: [{ frame: 1, alpha: 0 }] }]
  + [kit.group(block) { during: ['up', 'rolling_out', 'out'] }]
  + [kit.group(block) { scale: 1.06, during: ['rolling_over', 'over'] }]
  + [kit.group([kit.glow(70, tones[c - 1].light), kit.gem(44, tones[c - 1]), kit.burst(70) { from: 1, to: 8 }]) { during: ['win' + c, 'win' + c + '_end'] } for c in [1, 2, 3]]
  + [kit.group([kit.slab(124, 112, kit.grey, 18), kit.gem(34, tones[c - 1])]) { alpha: 0.55, during: ['lose' + c, 'lose' + c + '_end'] } for c in [1, 2, 3]],
);

// A gem with the count found so far: each count from 1 springs in from "collected_<n>_start".
local MOST_SHOWN = 5;
local collected(c) = kit.timeline(
  [['collected_0', 1, 'stop']] + std.flattenArrays([[['collected_' + n + '_start', 6], ['collected_' + n + '_end', 1, 'stop']] for n in std.range(1, MOST_SHOWN)]),
  [kit.disc(46, kit.night), kit.at(kit.gem(26, tones[c]), -70, 0)]
  + [kit.group(kit.title('0', 44, 80)) { during: ['collected_0'] }]
  + [
    kit.group(kit.title(std.toString(n), 44, 80)) { during: ['collected_' + n + '_start', 'collected_' + n + '_end'], keys: [{ frame: 1, scale: 1.6 }, { frame: 6, scale: 1 }] }
    for n in std.range(1, MOST_SHOWN)
  ],
);
local indicators(x, y) = [kit.named('mcCollectedItem' + c, collected(c), x, y + c * 110) for c in [0, 1, 2]];

local items = [
  kit.panel(1120, 540, kit.night),
  kit.at(kit.title('BREAK THE ICE', 48, 600), 0, -222),
  kit.at(kit.label('Every gem lights an arrow of its wheel', 20, 500), 0, -180),
] + [kit.at(child, 40, 30) for child in kit.pickBoard(target, 12, 4, 150, 130, prefix='mcTarget', first=0)] + indicators(-440, -110) + [
  kit.named('mcPicksPanel', [
    kit.disc(62, kit.purple),
    kit.named('txtPicks', kit.number('5', 52, 100), 0, -8),
    kit.named('mcPicksText', kit.frames([kit.caption('PICK LEFT', 20, 160), kit.caption('PICKS LEFT', 20, 160)]), 0, 84),
  ], 450, 0),
];

// A sector shows its prize; lit, it glows under its arrow.
local prize(w, value) = if w == 2 then 'x' + value else std.toString(value);
local sector(w, value) = kit.states([['plain', []], ['lit', [{ wedge: [RADIUS * 0.3, RADIUS, -STEP / 2, STEP / 2], fill: '#fff6b0c0', stroke: ['#fff', 3] }]]], [
  kit.group(kit.caption(prize(w, value), 17, 50)) { y: -RADIUS * 0.72 },
]);
local wheel(w, values) = kit.named('mcWheel' + w, { children: [
  { draw: [{ circle: RADIUS + 8, fill: kit.trim }] + kit.times(SECTORS, function(k) {
    local tone = if k % 2 == 0 then tones[w] else kit.night,
    wedge: [0, RADIUS, -STEP / 2, STEP / 2],
    rotation: -k * STEP,
    fill: [tone.light, tone.mid, tone.dark],
    stroke: ['#ffe9a0', 1.5],
  }) },
] + kit.times(SECTORS, function(k) kit.named('mcSector' + k, sector(w, values[k])) { rotation: -k * STEP }) + [kit.disc(26, tones[w])] }, wheelX(w), WHEEL_Y);
local effect(w) = kit.named('mcWheelAnimation' + w, [kit.named('mcSparkle', kit.spin(kit.twinkles(RADIUS * 2, RADIUS * 2, 10, 40, 16), 90))], wheelX(w), WHEEL_Y);
local arrowAt(w, k) =
  local angle = -offsets[w][k] * STEP + halfShift[w];
  local at = if angle < -180 then angle + 360 else angle;
  kit.named('mcArrow' + w + '_' + k,
            kit.frames([
              { polygon: [-14, -24, 14, -24, 0, 6], fill: [kit.grey.light, kit.grey.dark], stroke: [kit.ink, 2] },
              { children: [kit.glow(30), { polygon: [-16, -28, 16, -28, 0, 8], fill: [kit.yellow.light, kit.orange.mid], stroke: [kit.ink, 2] }] },
            ]) { rotation: at },
            wheelX(w) + (RADIUS + 26) * std.sin(at * 3.14159265 / 180),
            WHEEL_Y - (RADIUS + 26) * std.cos(at * 3.14159265 / 180));
local wheels(rule) = [
                       kit.panel(1160, 560, kit.night),
                       kit.at(kit.title('GEM WHEELS', 48, 600), 0, -236),
                     ] + [wheel(w, rule[std.asciiLower(names[w])]) for w in [0, 1, 2]] + [effect(w) for w in [0, 1, 2]]
                     + [arrowAt(w, k) for w in [0, 1, 2] for k in [0, 1, 2]]
                     + [kit.at(kit.caption(names[w] + (if w == 2 then ' · MULTIPLIER' else ' · LINE BETS'), 18, 320), wheelX(w), 216) for w in [0, 1, 2]];

local line(caption, y) = kit.at(kit.label(caption, 22, 220, align='left'), -180, y);
local results = [
  kit.panel(1000, 540, kit.night),
  kit.at(kit.title('GEM WHEELS WIN', 52, 700), 0, -214),
] + indicators(-380, -110) + [
  line('BLUE WHEEL', -118),
  kit.named('txtBlueWin', kit.number('', 30, 220), 190, -118),
  line('RED WHEEL', -8),
  kit.named('txtRedWin', kit.number('', 30, 220), 190, -8),
  line('MULTIPLIER', 102),
  kit.named('txtYellowWin', kit.number('', 30, 220), 190, 102),
  kit.at(kit.label('LINE BET', 18, 120), -290, 186),
  kit.named('txtBet', kit.number('', 24, 120), -290, 214),
  kit.at(kit.label('TOTAL WIN', 18, 200), 40, 168),
  kit.named('txtTotalWin', kit.number('', 38, 300), 40, 206),
  kit.named('btnCollect', kit.button('COLLECT', 220, 64), 340, 200),
];

local scene(rule) = kit.timeline(
  [
    ['start', 1, 'stop'],
    ['intro0', 10],
    ['init0', 6],
    ['level0', 1, 'stop'],
    ['intro1', 8],
    ['init1', 6],
    ['level1', 1, 'stop'],
    ['intro2', 8],
    ['init2', 6],
    ['level2', 1, 'stop'],
  ],
  [slot.bonus.backdrop(kit.blue)] + slot.bonus.centered([
    kit.named('mcIntro', { frames: 16, children: [
      kit.halo(220, '#bff0ff'),
      kit.at(kit.emoji('💎', 150), 0, -40),
      kit.at(kit.title('GEM WHEELS', 84, 900), 0, 110) { keys: [{ frame: 1, scale: 0.6 }, { frame: 8, scale: 1.08 }, { frame: 16, scale: 1 }] },
    ] }) { to: 'init0' },
    kit.named('mcContainer0', { children: items }) { from: 'init0', to: 'level0' },
    kit.named('mcContainer1', { children: wheels(rule) }) { from: 'init1', to: 'level1' },
    kit.named('mcContainer2', { children: results }) { from: 'init2', to: 'level2' },
  ]),
);

{
  // `game` is the game that it is added to.
  bonus(game)::
    local root = game.music.root, rule = game.rules.featureRules.gemWheels;
    slot.bonus.game(rule.id, 'VormandaBonus', 'gems', scene(rule), sounds={
      bonus_intro_level0: sound.win(root + 7, 7),
      bonus_intro_level1: sound.chime([root + 12, root + 16, root + 19]),
      bonus_intro_level2: sound.fanfare(root + 5),
      bonus_bg_level0: sound.music(root, 96, minor=true, seed=31),
      bonus_bg_level1: sound.music(root + 5, 120, minor=true, seed=37),
      bonus_bg_level2: sound.win(root + 12, 9, sound.instruments.bell),
      bonus_wheel_spin_bg: sound.whirr(7, root),
      bonus_wheel_win: sound.win(root + 12, 6),
      bonus_select: sound.ding(root + 24),
      bonus_over: sound.pop(root + 12),
      bonus_button_click: sound.click(),
    }) {
      ruleNotes+: ['Three gems open the Gem Wheels: break ' + rule.picks + ' blocks of ice, and every gem lights an arrow of its wheel. Blue and red wheels pay line bets, the yellow one multiplies them.'],
    },
}

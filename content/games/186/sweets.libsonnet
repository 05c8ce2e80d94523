// Tobbrick's Sweet Wheels: a board of eight sweets of three kinds with their counters; the first kind found three
// times wins the picks that the player places on the arrows round two wheels of twelve sectors, which give the free
// spins and their multiplier.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local tones = [kit.pink, kit.teal, kit.yellow];
// The cupcake is the one of the reels.
local sweets = ['🍬', '🍭', import 'cupcake.libsonnet'];

local target = kit.timeline(
  [['up', 1, 'stop'], ['rolling_over', 3], ['over', 1, 'stop'], ['rolling_out', 3], ['out', 1, 'stop']]
  + std.flattenArrays([[['win' + k, 6], ['win' + k + '_end', 1, 'stop']] for k in [1, 2, 3]])
  + std.flattenArrays([[['lose' + k, 6], ['lose' + k + '_end', 1, 'stop']] for k in [1, 2, 3]]),
  [kit.named('mcHitArea', kit.hitArea(130, 130)) { keys: [{ frame: 1, alpha: 0 }] }]
  + [kit.group([kit.disc(60, kit.night), kit.emoji('🎁', 70)]) { during: ['up', 'rolling_over', 'over', 'rolling_out', 'out'] }]
  + [kit.group([kit.disc(60, tones[k - 1]), kit.emoji(sweets[k - 1], 80)]) { during: ['win' + k, 'win' + k + '_end'] } for k in [1, 2, 3]]
  + [kit.group([kit.disc(60, kit.grey), kit.emoji(sweets[k - 1], 60)]) { alpha: 0.6, during: ['lose' + k, 'lose' + k + '_end'] } for k in [1, 2, 3]],
);

// One run: the step of the n-th item plays through "collected_<n>" and rests where the next step begins, which
// shows n; the full animation runs from "collected_all" to the end.
local collected(k) = kit.timeline(
  [['collected_0', 1, 'stop'], ['collected_1', 4], ['collected_2', 4], ['collected_3', 4], ['collected_all', 6]],
  [kit.disc(40, kit.night)]
  + [kit.group(kit.title(std.toString(n), 40, 80)) { during: ['collected_' + n] } for n in [0]]
  + [kit.group(kit.title(std.toString(n - 1), 40, 80)) { during: ['collected_' + n] } for n in [1, 2, 3]]
  + [kit.group([kit.glow(60), kit.title('3', 40, 80)]) { during: ['collected_all'] }]
  // The sweet that it counts, beside it.
  + [kit.named('mcPicks', kit.frames([kit.emoji(s, 44) for s in sweets]), 72, 0)],
);

// The counters stand left of the board, and the two together are centred on the panel, across and in the room below
// the title.
local BOARD_X = 118, BOARD_Y = 25;
local COUNTERS_X = -382;
local items = [kit.panel(1100, 540, kit.night), kit.at(kit.title('FIND THREE ALIKE', 40), 0, -225)]
              + [kit.at(t, BOARD_X, BOARD_Y) for t in kit.pickBoard(target, 8, 4, 160, 160, prefix='mcTarget', first=0)]
              + [kit.named('mcCollectedItem' + k, collected(k), COUNTERS_X, BOARD_Y + (k - 1) * 120) for k in [0, 1, 2]];

local sector = kit.states([['plain', kit.disc(14, kit.night)], ['lit', kit.disc(14, kit.yellow)]]);
local SECTORS = 12, STEP = 360 / SECTORS, RADIUS = 150;
// A point at that many degrees clockwise from the top of a circle.
local around(degrees, radius, node) =
  local angle = degrees * 3.141592653589793 / 180;
  kit.at(node, radius * std.sin(angle), -radius * std.cos(angle));
// The sectors are numbered anticlockwise from `first` degrees. A wheel that stops at sector n has turned n sectors
// clockwise, so sector n + k, which the arrow of offset k lights, always comes to rest k sectors anticlockwise of
// `first`: each arrow stands there, on the rim, and its lit sector ends beside it.
local sectorAngle(first, s) = first - STEP * s;
local dividers(tone) = { draw: [{ rect: [-1.5, -140, 3, 100], fill: tone.edge + 'a0', rotation: STEP / 2 + STEP * s } for s in std.range(0, SECTORS - 1)] };
local labels(first, tone, prizes) =
  if prizes == null then [] else [around(sectorAngle(first, s), 82, kit.caption(prizes[s], 22, 56, tone.edge)) for s in std.range(0, SECTORS - 1)];
local lamps(first) = [around(sectorAngle(first, s), 120, kit.named('mcSector' + s, sector)) for s in std.range(0, SECTORS - 1)];
local wheel(name, x, first, tone, prizes) =
  kit.named(name, { children: [kit.disc(RADIUS, tone), dividers(tone), kit.disc(38, tone)] + labels(first, tone, prizes) + lamps(first) }, x, 0);

local look(prefix, tone) = [
  [prefix + 'up', 1, 'stop'],
  [prefix + 'over_start', 2],
  [prefix + 'over_end', 1, 'stop'],
  [prefix + 'out_start', 2],
  [prefix + 'out', 1, 'stop'],
  [prefix + 'down_start', 2],
  [prefix + 'down_end', 1, 'stop'],
  [prefix + 'dis', 1, 'stop'],
];
// Drawn pointing down, at the wheel's centre. A free arrow is a hollow gold star in a still glow, so that it reads as
// a place to tap without costing the wheels at rest any drawing, and grows under the pointer; a placed pick is a lit
// star whose beam ends in a ring round the lamp below it, where the sector that it lights comes to rest. Once every
// pick is placed, the free ones grey out.
local ARROW_REACH = 184 - 120;  // from the arrow, which stands off the rim, to the ring of lamps
local hollowStar(radius) = { star: [5, radius, radius * 0.48], fill: '#2b1d5e', stroke: [kit.yellow.mid, radius / 8] };
local free(scale) = kit.group([
  kit.glow(46, '#fff3d1'),
  hollowStar(28),
  kit.at(kit.icon('down', 20, kit.cream), 0, 32),
]) { scale: scale };
local placed = kit.group([
  { draw: [{ polygon: [-7, 26, 7, 26, 3, ARROW_REACH - 18, -3, ARROW_REACH - 18], fill: [kit.yellow.light, kit.yellow.mid] }] },
  kit.at(kit.glow(30), 0, ARROW_REACH),
  kit.at({ draw: [{ circle: 19, fill: '#0000', stroke: [kit.yellow.mid, 4] }] }, 0, ARROW_REACH),
  kit.glow(48),
  kit.star(30, kit.yellow),
]);
local arrow = kit.timeline(
  look('on_', kit.yellow) + look('off_', kit.grey),
  [kit.named('mcHitArea', kit.hitArea(84, 88))]
  + [free(1) { during: ['off_up', 'off_out_start', 'off_out', 'off_down_start', 'off_down_end'] }]
  + [free(1.15) { during: ['off_over_start', 'off_over_end'] }]
  + [kit.group([kit.star(24, kit.grey), kit.at(kit.icon('down', 18, '#8a86a0'), 0, 30)]) { alpha: 0.6, during: ['off_dis'] }]
  + [placed { during: [l[0] for l in look('on_', kit.yellow)] }],
);
local LEFT = { x: -300, first: 120, offsets: [2, 4, 6] };
local RIGHT = { x: 300, first: 210, offsets: [5, 7] };
// The stop sector counts with those that the picks light: a fixed pointer marks where it comes to rest. It is a gold
// wedge whose tip touches the rim and faces the centre, so it reads as the wheel's pointer and not as a stray mark.
local POINTER_LENGTH = 36, POINTER_HALF_WIDTH = 16;
local pointer(side) =
  local angle = side.first * 3.141592653589793 / 180, out = [std.sin(angle), -std.cos(angle)], across = [-out[1], out[0]];
  local at(radius, aside) = [radius * out[0] + aside * across[0], radius * out[1] + aside * across[1]];
  kit.at({ draw: [{
    polygon: at(RADIUS, 0) + at(RADIUS + POINTER_LENGTH, -POINTER_HALF_WIDTH) + at(RADIUS + POINTER_LENGTH, POINTER_HALF_WIDTH),
    fill: [kit.yellow.light, kit.yellow.mid],
    stroke: [kit.yellow.edge, 3],
  }] }, side.x, 0);
// The offsets are those of the sectors that each arrow lights: arrows 0 to 2 at the left wheel, 3 and 4 at the right.
local arrowsOf(side, firstArrow) = [
  local k = side.offsets[i], degrees = sectorAngle(side.first, k);
  kit.named('mcArrow' + (firstArrow + i), around(degrees, RADIUS + 34, arrow) { rotation: degrees }, side.x, 0)
  for i in std.range(0, std.length(side.offsets) - 1)
];
local arrows = arrowsOf(LEFT, 0) + arrowsOf(RIGHT, 3);

// `rule` gives the prizes that the sectors show; without it they show none.
local wheels(rule) = [
  kit.panel(1100, 540, kit.night),
  kit.at(kit.caption('FREE SPINS', 22, 200), -300, 185),
  kit.at(kit.caption('MULTIPLIER', 22, 200), 300, 185),
  wheel('mcLeftWheel', LEFT.x, LEFT.first, kit.pink, if rule == null then null else [std.toString(spins) for spins in rule.spins]),
  wheel('mcRightWheel', RIGHT.x, RIGHT.first, kit.teal, if rule == null then null else ['x' + sector.multiplier for sector in rule.multipliers]),
] + arrows + [pointer(LEFT), pointer(RIGHT)] + [
  // Between the wheels' captions, so two short lines.
  kit.named('mcTextArea', kit.frames([
    kit.group([kit.at(kit.caption('TAP THE STARS', 24, 300), 0, -15), kit.at(kit.caption('TO PLACE YOUR PICKS', 24, 300), 0, 15)]),
    kit.caption('PRESS START', 24, 300),
  ]), 0, 200),
  kit.named('mcPicksContainer', [
    kit.disc(36, kit.pink),
    kit.named('txtPicks', kit.number('', 40, 80)),
    kit.named('mcPicks', kit.frames([kit.caption('PICKS LEFT', 18, 160), kit.caption('PICK LEFT', 18, 160)]), 0, 52),
  ], 0, -60),
  kit.named('txtFreespins', kit.number('', 30, 120), -300, 220),
  kit.named('txtMultiplier', kit.number('', 30, 120), 300, 220),
  kit.named('btnStart', kit.button('START'), 0, 60),
];

local scene(rule=null) = kit.timeline(
  [['start', 1, 'stop'], ['intro0', 4], ['init0', 4], ['level0', 1, 'stop'], ['intro1', 4], ['init1', 4], ['level1', 1, 'stop']],
  [slot.bonus.backdrop(kit.pink)] + slot.bonus.centered([
    kit.named('mcContainer0', { children: items }) { from: 'init0', to: 'level0' },
    kit.named('mcContainer1', { children: wheels(rule) }) { from: 'init1', to: 'level1' },
  ]),
);

{
  scene: scene(),
  // `game` is the game that it is added to.
  bonus(game)::
    local root = game.music.root, rule = game.rules.featureRules.sweets;
    slot.bonus.game(rule.id, 'TobbrickBonus', 'sweets', scene(rule), sounds={
      bonus_intro: sound.win(root + 7, 7),
      bonus_ambient: sound.music(root + 5, 126, seed=23),
      bonus_wheel_spin_bg: sound.whirr(3, root),
      bonus_wheel_click: sound.click(),
      bonus_items_win: sound.sparkle(root + 24),
      bonus_wheel_win: sound.win(root + 12, 6),
      bonus_select1: sound.pop(root + 12),
      bonus_select2: sound.ding(root + 17),
      bonus_button_click: sound.click(),
      bonus_intro_level2: sound.chime([root + 12, root + 16, root + 19]),
      bonus_outro: sound.fanfare(root + 5),
    }) {
      // The wheels hand over to free spins without a spin of their own: this pop-up offers the first, with what the
      // wheels won.
      assets+: {
        ['FreeRotationStart' + rule.id]: game.popups.dialog('YOU HAVE WON', [
          kit.named('txtFreespinsCount', kit.title('', 112, 200), -115, -52),
          kit.at(kit.caption('FREE SPINS', 30, 220), -115, 26),
          kit.named('txtMultiplier', kit.title('', 80, 200), 115, -52),
          kit.at(kit.caption('ALL WINS', 30, 220), 115, 26),
          kit.named('btnStart', kit.button('START', 240, 68), 0, 112),
        ], 350),
      },
      ruleNotes+: ['Three gifts lead to the Sweet Wheels: find one sweet three times and place the picks it wins on the stars round the wheels. Each wheel gives the best of the sector at its pointer and those that its stars light: your free spins and their multiplier.'],
    },
}

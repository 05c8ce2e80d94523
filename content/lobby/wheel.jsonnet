// The wheel of fortune: its screen, its pop-ups, its tutorial and its sounds. The origin is the screen's top left corner.
local ui = import 'kit/dialogs.libsonnet';
local kit = import 'kit/kit.libsonnet';
local lobby = import 'kit/lobby.libsonnet';
local shop = import 'kit/shop.libsonnet';

local W = lobby.width;
local MIDDLE = W / 2;
local HUB_Y = 350;
local RADIUS = 236;
local SECTORS = 20;
local STEP = 360 / SECTORS;

// Sectors are drawn upright, with their words running in from the rim.

local wedge(tone) = { wedge: [0, RADIUS, -STEP / 2, STEP / 2], fill: [tone.light, tone.mid, tone.dark, tone.edge], stroke: ['#ffe9a0', 2] };
local spoke(text) = text { rotation: 90, x: text.box[1] / 2 - 2, y: 20 - RADIUS, align: 'left' };
local black = kit.tone('#4a4a58', '#22222c', '#0c0c12', '#000000');
local gold = kit.tone('#fffbd6', '#ffd94a', '#f0a010', '#a35c00');
local prizeTones = [kit.blue, kit.teal, kit.green, kit.purple, kit.pink, kit.red];
local sector = kit.states([
  ['prize', { frames: 6, stop: true, children: kit.times(6, function(i) wedge(prizeTones[i]) { during: i + 1 }) + [
    kit.at(kit.coin(11), 0, 32 - RADIUS),
    spoke(kit.caption('', 31, 120)) { name: 'text', y: 48 - RADIUS, shrink: true },
  ] }],
  ['bankrupt', [wedge(black), spoke(kit.title('BANKRUPT', 22, 150, kit.silver, '#000'))]],
  ['jackpot', [wedge(gold), spoke(kit.title('JACKPOT', 25, 150, ['#ff6a55', '#c00d22'], '#fff8dc'))]],
]);
local pin = { circle: 5, fill: { radial: ['#fff', '#ffd94a', '#8a5206'] }, stroke: [kit.ink, 1] };
local wheel = { children: [{ circle: RADIUS + 8, fill: kit.night.edge }] + kit.times(SECTORS, function(i)
  { use: 'Sector', name: 'sector' + (i + 1), rotation: STEP * (i + 0.5) }) + [
  { draw: kit.ring(SECTORS, RADIUS - 9, function(i) pin) },
] };

local lamps(first) = { draw: [
  lamp
  for i in std.range(0, 15)
  for lamp in [{ circle: [0, -RADIUS - 12, 7], rotation: 22.5 * i + 11.25 * first, fill: { radial: ['#fff', '#fff3a0', '#ff9d1c'] } }]
] };
local rim = [
  { draw: [
    { circle: RADIUS + 12, stroke: [kit.ink, 31] },
    { circle: RADIUS + 12, stroke: [kit.trim, 28] },
    { circle: RADIUS + 12, stroke: [[kit.red.mid, kit.red.dark], 17] },
  ] },
  // Every other lamp is lit, in turn.
  { frames: 24, children: [lamps(0) { alpha: 0.3 }, lamps(1) { alpha: 0.3 }, lamps(0) { to: 12 }, lamps(1) { from: 13 }] },
  kit.disc(52, kit.red),
  kit.star(30),
];
// It swings about its origin.
local pointer = { draw: [
  { path: 'M-17 0A17 17 0 1 1 17 0L0 46Z', fill: ['#ffffff', '#dfe7f5', '#a4b2cc'], stroke: [kit.ink, 3] },
  { circle: 8, fill: { radial: [kit.red.light, kit.red.dark] }, stroke: [kit.trim, 3] },
] };

local scenery = [
  kit.at(kit.backdrop(kit.night, W + 8, lobby.tallest + 100), MIDDLE, lobby.tallest / 2 + 46),
  kit.at(kit.rays(520, '#c77dff', 20) { alpha: 0.55 }, MIDDLE, HUB_Y),
  kit.at(kit.glow(360, '#ffb347'), MIDDLE, HUB_Y),
  kit.at([
    kit.at(kit.script('Wheel', 68, 240), -8, -56),
    kit.at(kit.script('of', 34, 80, kit.silver), 0, -4),
    kit.at(kit.script('Fortune', 62, 250), 0, 44),
  ], 132, 196) { rotation: -7 },
  kit.at([kit.panel(232, 112, kit.red, 20, 5), kit.at(kit.well(206, 52, kit.red), 0, 14), kit.at(kit.emoji('👑', 78), 0, -56)], W - 130, 196),
];

// The bar at the bottom. Code scales it by its width, so nothing may stick out at the sides.

local BAR = 78;
local SPIN_X = 760;
local COLLECT_X = W - SPIN_X;
local control(name, x, tone) = ui.button(name, x, -BAR / 2, tone, 196, 60, 30);
local disabled(name, x) = kit.named(name, [
  kit.look(kit.slab(196, 60, kit.grey, 19), 'dis'),
  kit.named('text', kit.title('', 30, 176, '#b9bcc8', kit.grey.edge), 0, 2),
], x, -BAR / 2);
local highlight(name, x) = kit.named(name, kit.blink({ rect: kit.box(202, 66, 22), stroke: ['#fff6b0', 4], filters: [{ glow: '#ffd94a', blur: 12 }] }), x, -BAR / 2);
local meter(label, value, x) = [
  kit.at(kit.well(140, 36), x, -27),
  ui.line(label, x, -59, 140, 16),
  kit.named(value, kit.number('$0', 22, 132, '#ffd94a'), x, -28),
];
local treasure = [
  kit.at(kit.coinPile(5, 23), 118, -BAR - 44),
  kit.at(kit.coinPile(5, 23), W - 118, -BAR - 44),
  kit.at(kit.gem(26, kit.blue), 196, -BAR - 24),
  kit.at(kit.gem(26), W - 196, -BAR - 24),
];
local hud = { children: treasure + [{ draw: [
  { rect: [0, -BAR - 16, W, 16], fill: ['#00000000', '#000000a0'] },
  { rect: [0, -BAR, W, BAR], fill: [kit.night.mid, kit.night.dark, kit.night.edge] },
  { rect: [0, -BAR - 3, W, 5], fill: kit.trim },
] }] + meter('totalWinLabel', 'tfTotalWin', MIDDLE - 74) + meter('lastWinLabel', 'tfLastWin', MIDDLE + 74) + [
  disabled('collectBtnDis', COLLECT_X),
  disabled('spinBtnDis', SPIN_X),
  control('btnCollect', COLLECT_X, kit.orange),
  control('btnSpin', SPIN_X, kit.green),
  control('btnOK', SPIN_X, kit.blue),
  highlight('collectBlink', COLLECT_X),
  highlight('spinBlink', SPIN_X),
] };

local growing(art) = kit.node(art) { scale: 0.1, alpha: 0, keys: [{ frame: 4 }, { frame: 22, scale: 1, alpha: 1, ease: 'backOut' }] };
local winDisplay = { frames: 30, stop: 1, children: [
  growing([kit.glow(230, '#1a053d'), kit.burst(200, 14, 30, kit.coin(16)), kit.panel(340, 150, kit.purple, 26), kit.at(kit.script('You win', 40, 260), 0, -38)]),
  growing([kit.named('caption', kit.title('', 64, 310), 0, 30) { shrink: true }]) { name: 'tfContainer' },
] };

// Pop-ups

local popup(tone, parts, buttons) = { children: [kit.named('window', [
  { ellipse: [0, 0, 430, 215], fill: { radial: [[0.5, '#05010fe0'], [1, '#05010f00']] } },
  kit.panel(580, 320, tone, 28, 8),
  kit.at(kit.ribbon(420, 66), 0, -154),
  kit.named('message1', kit.title('', 36, 396), 0, -150),
] + parts + buttons, MIDDLE, 316) { scale: 0.86 }] };
local ending(tone, parts) = popup(tone, parts, [ui.button('btnToLobby', -128, 104, kit.blue, 230), ui.button('btnPlayAgain', 128, 104, kit.green, 230)]);
local prize(picture, lines) = [
  kit.at(kit.twinkles(500, 170), 0, -30),
  kit.at([kit.glow(86), kit.node(picture)], -196, -24),
  kit.at(kit.well(360, 80, kit.purple, 20), 70, 10),
  ui.amount('tfWin', 70, 10, 340, 50),
] + kit.times(lines, function(i) ui.line('message' + (i + 2), 70, -58 - 30 * (lines - 1 - i), 380, if lines > 1 then 20 else 24));

// The tutorial has a frame for each step.

local hint(number, x, y, direction=null, width=230) = [
  kit.at(kit.panel(width, 92, kit.blue, 18, 4), x, y),
  ui.message('tutorial' + number, x, y, width - 24, 76, 19) { bold: true },
] + if direction == null then [] else [kit.at(kit.bob(kit.iconFace(direction, 20, kit.yellow), 8, 24), x, y + if direction == 'down' then 66 else -58)];
local tapOn = [kit.at(kit.blink([kit.well(220, 38, radius=19), kit.label('Tap to continue', 19, 200)], 40, 0.6), MIDDLE, 262)];
local steps = [
  hint(1, SPIN_X, 400, 'down'),
  hint(2, MIDDLE - 74, 400, 'down') + tapOn,
  hint(3, COLLECT_X, 400, 'down') + hint(4, SPIN_X, 400, 'down') + tapOn,
  hint(5, MIDDLE, 360, width=270) + hint(6, W - 130, 334, 'up') + tapOn,
];

{
  'art/wheel.movie': {
    size: [W, lobby.height],
    symbols: { Sector: sector },
    exports: {
      'wheel_fortune.WheelGraphic': { children: [
        kit.group(scenery),
        kit.named('tfJackpot', kit.title('', 24, 198), W - 130, 212),
        kit.named('wheel', wheel, MIDDLE, HUB_Y),
        kit.at(rim, MIDDLE, HUB_Y),
        kit.named('arrow', pointer, MIDDLE, HUB_Y - RADIUS - 26),
        kit.named('mcWin', winDisplay, MIDDLE, 310),
        kit.named('hud', hud, 0, lobby.height),
      ] },

      'wheel_fortune.PopupStartGraphic': popup(kit.purple, [
        kit.at([kit.glow(96), shop.miniWheel(66)], -176, -20),
        ui.message('message2', 86, -24, 330, 130, 30) { bold: true },
      ], [ui.button('btnTutorial', -128, 104, kit.blue, 230), ui.button('btnStart', 128, 104, kit.green, 230)]),
      'wheel_fortune.PopupLoseGraphic': ending(kit.night, [
        ui.picture('💸', -176, -24, 120, '#8fdcff'),
        ui.message('message2', 86, -24, 330, 130, 30) { bold: true },
      ]),
      'wheel_fortune.PopupWinGraphic': ending(kit.purple, prize(kit.coinPile(4, 22), 1)),
      'wheel_fortune.PopupWinX5Graphic': ending(kit.pink, prize([kit.star(76), kit.at(kit.caption('x5', 50, 100, kit.ink), 0, 8)], 2)),
      'wheel_fortune.PopupJackpotGraphic': ending(kit.red, prize(kit.emoji('👑', 120), 1)),

      // Its hit zone spares the bar, whose buttons stay in reach.
      'wheel_fortune.TutorialGraphic': { frames: 4, stop: true, children: [
        { name: 'hitZone', rect: [0, 0, W, lobby.height - BAR], fill: '#0000' },
      ] + [kit.node(part) { during: i + 1 } for i in std.range(0, 3) for part in steps[i]] },
    },
    sounds: {
      sndIntro: kit.sound.music(root=65, tempo=126, seed=7),
      sndIntroEnd: kit.sound.fanfare(65),
      sndWin: kit.sound.win(77, 7),
      sndLose: kit.sound.lose(),
      sndWheel: kit.sound.click(90),
      sndClick: kit.sound.pop(77),
    },
  },
}

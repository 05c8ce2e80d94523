// The lobby's scene with its layers, the top bar, the background and a game's loading bar.
local kit = import 'kit/kit.libsonnet';
local lobby = import 'kit/lobby.libsonnet';

local W = lobby.width;
local HEADER = lobby.headerHeight;
local ROW = 28;
local layer(name) = { name: name, children: [] };

// The game fits itself under this, and the grid takes its width, so nothing may reach beyond it.
local header(tone) = { draw: [
  { rect: [0, 0, W, HEADER], fill: [[0, tone.mid], [0.45, tone.dark], [1, tone.edge]] },
  { rect: [0, 0, W, 24], fill: ['#ffffff28', '#ffffff04'] },
  { rect: [0, HEADER - 4, W, 4], fill: kit.trim },
] };
local round(name, picture, tone, x) = kit.named(name, kit.pressable([kit.disc(23, tone), picture]), x, ROW);
local logo = [
  kit.at(kit.script('Zembrio', 36, 150), 0, -7),
  kit.at(kit.title('CASINO', 11, 120, kit.silver) { letterSpacing: 5 }, 2, 18),
];

local buttons = [
  kit.named('btnBuyCoins', kit.pressable([kit.well(196, 38, radius=19) { stroke: [kit.trim, 2] }, kit.at(kit.coin(21), -92, 0)]), 286, ROW),
  kit.named('btnBuyCoins2', kit.pressable(kit.buttonFace('BUY COINS', 170, 48, kit.green, 23)), W / 2, ROW),
  round('btnLeaderboard', kit.emoji('🏆', 28), kit.purple, 878),
  round('btnCoupon', kit.emoji('🎟️', 28), kit.purple, 930),
  round('btnMenu', kit.icon('gear', 26), kit.blue, 982),
  round('btnGameMenu', kit.icon('menu', 24), kit.blue, 982),
  kit.named('btnBackToLobby', kit.pressable([
    kit.slab(106, 44, kit.pink, 14),
    kit.at(kit.icon('home', 20), -32, -1),
    kit.at(kit.caption('LOBBY', 17, 70, kit.pink.edge), 13, 1),
  ]), 60, ROW),
  kit.named('featurePanelBtn', { frames: 24, children: [
    kit.group(kit.iconFace('star', 21, kit.orange)) { keys: [
      { frame: 8, scale: 1.25, brightness: 0.4, ease: 'quadOut' },
      { frame: 24, scale: 1, brightness: 0, ease: 'bounceOut' },
    ] },
    kit.named('hitZone', kit.hitArea(46, 46)),
  ] }, 142, ROW),
];

local panelTop = [
  kit.frames([[header(kit.night), kit.at(logo, 84, ROW)], header(kit.night)]) { name: 'headerBg' },
  { name: 'buttonsContainer', children: buttons },
  kit.named('tfBalance', kit.number('', 22, 160, kit.gold) { shrink: true }, 298, ROW),
  kit.named('bar', kit.progressBar(180, 30, kit.blue), 742, ROW),
  kit.named('tfExpirience', kit.number('', 15, 120) { outline: [kit.night.edge, 2] }, 750, ROW),
  kit.at(kit.star(28), 650, ROW + 2),
  kit.named('tfLevel', kit.number('', 17, 44, kit.ink), 650, ROW + 3),
];

// The grid's origin is the middle of the screen's left edge.
local grid = [
  { name: 'hitArea', rect: [0, -200, W, 390], fill: '#0000' },
  kit.named('iconsContainer', [], 72, -187),
  kit.named('btnLeft', lobby.arrow('left'), 36, -14),
  kit.named('btnRight', lobby.arrow('right'), W - 36, -14),
];

// A stage with curtains, under a string of lamps.
local H = lobby.tallest;
local curtain(side) = { x: W / 2, scaleX: side, draw: kit.times(5, function(i) {
  local edge = W / 2,
  local top = 150 - i * 30,
  local waist = 52 - i * 11,
  local foot = 84 - i * 17,
  path: ['M', edge, 0, 'H', edge - top, 'C', edge - top, 200, edge - waist - 14, 300, edge - waist, 350, 'Q', edge - foot, 460, edge - foot, H, 'H', edge, 'Z'],
  fill: { linear: [[0, '#3c0318'], [0.12, '#d2204a'], [0.34, '#6d0826'], [1, '#3c0318']], angle: 0 },
}) + [{ path: ['M', W / 2, 338, 'Q', W / 2 - 26, 352, W / 2 - 53, 349], stroke: [kit.trim, 9] }] };
local lamps = { draw: std.flattenArrays(kit.times(25, function(i)
  local place = { x: 22 + i * 40.5, y: HEADER + 8 + 11 * std.abs(std.sin(i * 0.5236)) };
  [kit.glow(17, '#ffc85a') + place, { circle: 3.6, fill: '#fffbe0' } + place])) };
local suits = { draw: kit.times(72, function(i) {
  local row = std.floor(i / 12),
  polygon: [0, -62, 42, 0, 0, 62, -42, 0],
  x: 46 + (i - row * 12) * 84,
  y: 62 + row * 124,
  fill: ['#ffffff0e', '#ffffff00'],
}) };
local background = [
  { rect: [0, 0, W, 2 * H], fill: kit.night.edge },
  kit.at(kit.backdrop(kit.purple, W, H), W / 2, H / 2),
  suits,
  kit.at(kit.glow(420, '#ff4fb8') { scaleY: 0.5, alpha: 0.4 }, W / 2, 330),
  curtain(1),
  curtain(-1),
  { rect: [0, HEADER, W, 40], fill: ['#000000a0', '#00000000'] },
  lamps,
];

{
  'art/screen.movie': {
    size: [W, lobby.height],
    exports: {
      LobbyGraphic: [
        layer('gameWindowContainer'),
        { name: 'panelTop', children: panelTop },
        { name: 'gamesCategories', children: grid, y: lobby.height / 2 },
        layer('windowsShade'),
        layer('windowsContainer'),
        kit.named('wait', { children: [kit.spinner(34)], actions: [{ frame: 1, input: false }] }, W / 2, lobby.height / 2),
        layer('alertsShade'),
        layer('alertsContainer'),
      ],
      'lobby.BackgroundGraphic': background,

      // Its origin goes to the middle of the screen, with the game's own picture above it.
      GamePreloaderUsualGraphic: kit.progressBar(420, 34, kit.yellow) {
        children: [kit.at(child, 0, 90) for child in super.children] + [
          kit.named('tfPercentage', kit.number('', 20, 200, kit.cream), 0, 128),
        ],
      },

      TooltipGr: [
        { polygon: [0, 0, 10, 12, -10, 12], fill: '#f3c445' },
        kit.at(kit.panel(240, 50, radius=14, trim=3), 0, 36),
        kit.named('title', kit.label('', 16, 224) { shrink: true }, 0, 36),
      ],
    },
  },
}

// The bottom bar, the friends drawer behind it, and the drawer's tiles.
local kit = import 'kit/kit.libsonnet';
local lobby = import 'kit/lobby.libsonnet';

local W = lobby.width;
local BAR = 84;
local ROW = 45;

// The hourly bonus.
local countdown = std.flattenArrays(kit.times(3, function(i)
  local name = ['hours', 'minutes', 'seconds'][i], x = (i - 1) * 46, digit = kit.number('', 26, 22);
  [kit.named(name, digit, x - 8, 9), kit.named(name + '2', digit, x + 8, 9), if i < 2 then kit.at(kit.number(':', 24, 14), x + 23, 7)]));
local MEGA_STEPS = 5;
local meter = {
  stop: true,
  frames: MEGA_STEPS,
  children: kit.row(MEGA_STEPS - 1, 27, function(i) { circle: 11, fill: kit.night.edge, stroke: [kit.night.light, 1.5], y: 12 })
            + kit.row(MEGA_STEPS - 1, 27, function(i) kit.coin(12) { from: i + 2, y: 12 })
            + [kit.named('mega', [kit.title('MEGA BONUS', 15, 116) { outline: null }], 0, -13)],
};
local flyingCoins = {
  frames: 32,
  children: kit.times(14, function(i)
    local start = 2 + i;
    kit.shared(kit.coin(17)) { from: start, to: start + 16, keys: [
      { frame: start + 7, x: (kit.noise(i) - 0.6) * 260, y: -110 - 90 * kit.noise(i, 1), ease: 'quadOut' },
      { frame: start + 16, x: -300, y: -490, scale: 0.7, alpha: 0.4, ease: 'quadIn' },
    ] }),
};
local hourlyBonus = [
  kit.panel(392, 82, kit.purple, 24, 4),
  kit.at(kit.emoji('💰', 56), -156, -2),
  kit.named('coinsTime', [
    kit.well(184, 60, kit.purple),
    kit.named('freeCoinsTf', kit.label('', 14, 176, '#ffd94a') { shrink: true }, 0, -17),
  ] + countdown, -28, 0),
  kit.named('btnCoins', lobby.captionButton(184, 58, size=29), -28, -1),
  kit.named('mega', meter, 128, 0),
  kit.named('coinsAnim', flyingCoins, -28, 0),
];

// The drawer. Closed, only its handle shows above the bar, the rest of it hidden behind the bar; open, it stands 355
// higher, and the handle, which would then lie over the tops of the games, fades.
local SCALE = 0.86;
local TILE = { width: 186, height: 220 };
local STRIP = 5 * TILE.width + 4 * 22;
local tablo = [
  { name: 'iconsContainer', children: [], x: -STRIP / 2, maskedBy: 'window' },
  { name: 'window', rect: [-STRIP / 2 - 6, -6, STRIP + 12, TILE.height + 16], fill: '#fff' },
  kit.named('btnLeft', lobby.arrow('left'), -STRIP / 2 - 38, TILE.height / 2),
  kit.named('btnRight', lobby.arrow('right'), STRIP / 2 + 38, TILE.height / 2),
  kit.named('wait', kit.spinner(30), 0, TILE.height / 2),
];
local connectPanel = [
  { rect: kit.box(W - 48, 272, 20), fill: { radial: [kit.blue.mid, kit.blue.dark, kit.blue.edge], radius: 0.8 }, stroke: [kit.trim, 3] },
  kit.at([kit.glow(120, '#8fdcff'), kit.emoji('🎁', 130)], -350, 0),
  kit.at([kit.glow(120, '#8fdcff'), kit.emoji('🏆', 130)], 350, 0),
  kit.named('facebookPanelText1', kit.title('', 32, 540), 0, -66),
  kit.named('facebookPanelText2', kit.label('', 20, 520), 0, -16),
  kit.named('connect', lobby.captionButton(230, 62), 0, 60),
];
// The bar covers the drawer from this line down.
local BEHIND_BAR = 14;
local handle = { name: 'handle', draw: [
  { rect: [W / 2 - 60, -1, 120, BEHIND_BAR + 20, 12], fill: kit.trim, stroke: [kit.ink, 1] },
  { rect: [W / 2 - 57, 2, 114, BEHIND_BAR + 20, 9], fill: [kit.night.light, kit.night.mid] },
  { path: ['M', W / 2 - 22, 6, 'h44m-44 4h44'], stroke: ['#ffe9a0', 1.5] },
] };
local drawer = [
  handle,
  { draw: [
    { rect: [6, BEHIND_BAR, W - 12, 480, 22], fill: kit.trim, stroke: [kit.ink, 1] },
    { rect: [10, BEHIND_BAR + 4, W - 20, 472, 18], fill: [kit.night.mid, kit.night.dark, kit.night.edge] },
  ] },
  kit.at(kit.script('Your friends', 50, 500), W / 2, 60),
  kit.named('tabloFriends', tablo, W / 2, 108) { scale: SCALE },
  kit.named('btnInviteFriends', lobby.captionButton(230, 48, kit.green, kit.icon('plus', 20)), W / 2 - 128, 336),
  kit.named('btnGlobalLeaders', lobby.captionButton(230, 48, kit.orange, kit.emoji('🏆', 26)), W / 2 + 128, 336),
  kit.named('facebook', connectPanel, W / 2, 238),
];

// A picture alone would not say that the button opens a web page, nor which. The words stand clear of the bar's foot,
// which is the screen's edge.
local link(name, picture, words, x) = kit.named(name, kit.pressable([
  kit.at(kit.disc(22, kit.purple), 0, -11),
  kit.at(kit.emoji(picture, 25), 0, -11),
  kit.at(kit.label(words, 13, 110), 0, 22),
]), x, ROW);
local bar = [
  kit.named('slider', drawer, 0, -14),
  // A shape of the bar itself lets presses through, so that the drawer can be pulled up by the whole bar.
  { draw: [
    { rect: [0, 0, W, BAR + 2], fill: [[0, kit.night.mid], [0.35, kit.night.dark], [1, kit.night.edge]] },
    { rect: [0, 0, W, 4], fill: kit.trim },
  ] },
  kit.named('buttonGifts', [
    kit.named('btn', lobby.captionButton(170, 56, kit.pink, kit.emoji('🎁', 36))),
    kit.named('numAvailableGifts', lobby.counter, 76, -22),
  ], 114, ROW),
  link('btnMoreGames', '🎲', 'More games', 255),
  link('btnTop300', '👑', 'Top players', W - 255),
  kit.named('btnFriends', lobby.captionButton(170, 56, kit.blue, kit.emoji('😎', 34)), W - 114, ROW),
  kit.named('isFbConnected', { children: [kit.disc(14, kit.orange), kit.number('!', 17, 20)], actions: [{ frame: 1, input: false }] }, W - 38, ROW - 22),
  kit.named('dailyBonuses', hourlyBonus, W / 2, ROW - 6),
];

// The tiles, from their top left corner.
local MIDDLE = TILE.width / 2;
local card(tone) = [
  kit.at(kit.panel(TILE.width, TILE.height, tone, 18, 4), MIDDLE, TILE.height / 2),
  { rect: [MIDDLE - 53, 42, 106, 106, 6], fill: kit.night.edge, stroke: [kit.trim, 3] },
];
local silhouette = { draw: [{ circle: [50, 38, 20], fill: '#ffffff30' }, { path: 'M14 100C14 54 86 54 86 100Z', fill: '#ffffff30' }] };
local photo = kit.named('photoContainer', [silhouette], MIDDLE - 50, 45);
local nameField = kit.named('tfName', kit.label('', 19, 170, '#fff') { shrink: true }, MIDDLE, 23);
local medal(tone) = [kit.disc(20, tone)];

{
  'art/bottomBar.movie': {
    size: [W, lobby.height],
    exports: {
      PanelBottomGraphic: [kit.named('panelBottom', bar, 0, lobby.height - BAR)],

      'user.FriendGraphic': card(kit.purple) + [
        photo,
        nameField,
        kit.named('tfLevel', kit.label('', 16, 160), MIDDLE, 163),
        kit.named('gift', [kit.slab(156, 36, kit.green, 12), kit.at(kit.emoji('🎁', 22), -54, 0), kit.at(kit.caption('Send gift', 19, 116, kit.green.edge), 13, 1)], MIDDLE, 193),
        kit.named('clock', [kit.well(156, 34), kit.named('tfClock', kit.number('', 19, 140))], MIDDLE, 193),
        kit.named('posShower', {
          stop: true,
          frames: 4,
          children: kit.times(4, function(i) kit.node(medal([kit.yellow, kit.grey, kit.brown, kit.night][i])) { during: i + 1 }) + [
            kit.named('posShower', [kit.named('tfN', kit.caption('', 21, 40), 0, 2)]),
          ],
        }, 36, 62),
      ],
      'user.LeaderBlankGraphic': card(kit.blue) + [
        photo,
        nameField,
        kit.at(kit.label('Invited!', 18, 140), MIDDLE, 184),
        kit.named('btnInvite', lobby.captionButton(156, 46, kit.orange), MIDDLE, 184),
      ],
      'user.LeaderEmptyGraphic': [kit.node(card(kit.night) + [kit.at(silhouette, MIDDLE - 50, 45)]) { alpha: 0.55 }],
    },
  },
}

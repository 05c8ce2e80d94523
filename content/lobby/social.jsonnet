// The windows for gifts, coupons, friends and the leaderboard.
local ui = import 'kit/dialogs.libsonnet';
local kit = import 'kit/kit.libsonnet';

local area(width, height) = { rect: [0, 0, width, height], fill: '#0000' };
// A masked list whose top left corner is at (x, y).
local list(name, inner, x, y, width, height) =
  kit.named(name, { children: [{ name: inner }], mask: { rect: [0, 0, width, height], fill: '#fff' } }, x, y);
// Code moves "scroller" over the height of "scrollTrack".
local indicator(name, x, y, height) = kit.named(name, [
  { rect: [-4, 0, 8, height, 4], fill: '#00000080' },
  area(1, height - 56) { name: 'scrollTrack' },
  { name: 'scroller', rect: [-5, 0, 10, 56, 5], fill: kit.gold },
], x, y);
local card(x, y, width, height, tone, radius=12) = {
  rect: [x, y, width, height, radius],
  fill: [tone.mid, tone.dark],
  stroke: [[tone.light, tone.mid], 1.5],
};
// A square photo with its top left corner at (x, y), over a figure that shows until it has come.
local photo(x, y, size) = [
  kit.at([
    { rect: kit.box(size, size), fill: ['#8f9bc4', '#49527a'] },
    { draw: [{ circle: [0, -12, 19], fill: '#dfe5fa' }, { path: 'M-36 50A36 38 0 0 1 36 50Z', fill: '#dfe5fa' }], scale: size / 100 },
  ], x + size / 2, y + size / 2),
  { name: 'photoContainer', x: x, y: y },
  { rect: [x, y, size, size, 3], stroke: [kit.trim, 4] },
];

local GIFT = { width: 760, height: 116 };
local giftRow = { children: [area(GIFT.width, GIFT.height), card(2, 2, GIFT.width - 4, GIFT.height - 4, kit.night)] + photo(12, 8, 100) + [
  ui.line('tfName', 258, 40, 260, 24, '#ffd94a', 'left') { shrink: true },
  ui.line('tfType', 258, 76, 260, 19, align='left'),
  ui.button('btnGiftBack', 468, 58, kit.blue, 144, 52),
  ui.button('btnCollect', 622, 58, kit.green, 144, 52),
  kit.named('btnDelete', kit.iconButton('close', 18, kit.grey), 727, 58),
] };

// The two gifts stand clear of the title's ribbon, each over its button.
local CHOICE_Y = -14;
local giftChoice(art, name, x) = [kit.at([kit.well(236, 172, kit.purple, 20), kit.glow(86) { alpha: 0.6 }, art], x, CHOICE_Y), ui.button(name, x, 126, width=236)];
// A slot machine with three sevens, drawn as the coins beside it are.
local slotMachine = { children: [
  kit.at(kit.slab(150, 128, kit.red, 20), 0, 6),
  { rect: kit.box(122, 62, 8), fill: kit.trim, stroke: [kit.ink, 1], y: 6 },
] + kit.row(3, 38, function(i) { children: [
  { rect: kit.box(34, 54, 5), fill: ['#ffffff', '#dcd3ee'], y: 6 },
  kit.at(kit.letter('7', kit.red, 34), 0, 6),
] }) + [
  kit.at(kit.slab(96, 22, kit.yellow, 8), 0, -58),
  { draw: [
    { path: 'M78 10V-26', stroke: [kit.ink, 7] },
    { path: 'M78 10V-26', stroke: [kit.silver, 4] },
    { rect: [74, 4, 10, 18, 3], fill: kit.silver, stroke: [kit.ink, 1] },
  ] },
  kit.at(kit.disc(11, kit.red), 78, -30),
] };

local FRIEND = { width: 370, height: 44 };
local FRIENDS_HEIGHT = 6 * (FRIEND.height + 2);
local friendRow(tone, icon) = { children: [
  area(FRIEND.width, FRIEND.height),
  card(1, 1, FRIEND.width - 2, FRIEND.height - 2, tone, 9),
  ui.line('nameTF', 166, 22, 300, 20, '#fff', 'left') { shrink: true },
  kit.at(kit.icon(icon, 22), FRIEND.width - 26, 22),
] };
local friendList(name, x) = [
  kit.at(kit.well(FRIEND.width + 32, FRIENDS_HEIGHT + 14), x, 12),
  list(name, 'container', x - FRIEND.width / 2 - 8, 13 - FRIENDS_HEIGHT / 2, FRIEND.width, FRIENDS_HEIGHT),
  indicator(name + 'Scroll', x + FRIEND.width / 2 + 4, 14 - FRIENDS_HEIGHT / 2, FRIENDS_HEIGHT - 4),
];

local LEADER = { width: 133, height: 168 };
local STRIP = 6 * (LEADER.width + 7) - 7;
local leader = { children: [area(LEADER.width, LEADER.height), card(1, 5, LEADER.width - 2, LEADER.height - 6, kit.night)] + photo(8, 13, 117) + [
  ui.line('tfName', LEADER.width / 2, 149, 122, 19, '#fff') { shrink: true },
  kit.named('posShower', {
    stop: true,
    children: [kit.disc(20, [kit.yellow, kit.grey, kit.brown, kit.purple][i]) { during: i + 1 } for i in std.range(0, 3)]
              + [kit.named('tfN', kit.caption('', 20, 36), 0, 2) { shrink: true }],
  }, 22, 22),
  kit.at(kit.star(23, kit.blue), 108, 112),
  kit.named('tfLevel', kit.caption('', 16, 36), 108, 115) { shrink: true },
] };
local podium(place, x, height, tone) = [
  kit.at(kit.slab(196, height, tone, 10), x, 262 - height / 2),
  { name: 'top' + place, x: x - LEADER.width / 2, y: 260 - height - LEADER.height },
];

{
  'art/social.movie': {
    size: [ui.width, ui.height],
    exports: {
      'windows.collect_gifts.GiftGraphic': giftRow,
      'windows.WindowCollectGiftsGraphic': ui.dialog(850, 504, [
        kit.at(kit.well(GIFT.width + 36, 3 * GIFT.height + 12), 0, -28),
        list('giftsContainer', 'giftsContainerForScroll', -GIFT.width / 2 - 10, -28 - 1.5 * GIFT.height, GIFT.width, 3 * GIFT.height),
        indicator('scroll', GIFT.width / 2 + 4, -24 - 1.5 * GIFT.height, 3 * GIFT.height - 8),
        ui.button('btnDeleteAll', -130, 197, kit.red, 220),
        ui.button('btnCollectAll', 130, 197, kit.green, 220),
        ui.wait(0, -28),
      ], kit.purple, kit.pink),
      'windows.alerts.AlertChooseGiftsGraphic': ui.dialog(
        600, 380, giftChoice(kit.coinPile(3, 32), 'btnSendCredits', -134) + giftChoice(slotMachine, 'btnSendSpins', 134), kit.purple, kit.pink
      ),
      'windows.alerts.AlertCouponActivateGraphic': ui.dialog(600, 310, [
        ui.picture('🎟️', -200, -22),
        { rect: kit.box(370, 64, 14), fill: ['#e9ddc0', '#fffaf0'], stroke: [kit.trim, 4], x: 68, y: -22 },
        kit.named('code', kit.number('', 28, 346, kit.ink), 68, -22) { input: true, maxChars: 40 },
        ui.button('btnGetCoins', 0, 100, width=230),
      ], kit.purple),
      // Code puts "selectGameBg" in the middle of the screen, where the game grid is; its banner lies above the tiles.
      'windows.WindowSelectGameGraphic': { children: [
        { name: 'bar', children: [{ rect: [-512, -4, 1024, 110], fill: [[0, '#0a0322f4'], [0.68, '#0a0322f0'], [1, '#0a032200']] }] },
        kit.named('selectGameBg', [kit.ribbon(640, 60, kit.pink) { y: -245 }, kit.named('text', kit.title('', 30, 610), 0, -242)]),
        kit.named('btnClose', kit.closeButton(26), 466, 40),
      ] },

      SelectFriendsItemGraphic: friendRow(kit.night, 'plus'),
      UnSelectFriendsItemGraphic: friendRow(kit.teal, 'check'),
      'windows.WindowInviteMoreFriendsGraphic': ui.dialog(890, 490, friendList('left', -212) + friendList('right', 212) + [
        kit.named('inputTF', { labels: { up: 1 }, children: [
          { rect: kit.box(402, 44, 22), fill: ['#e9ddc0', '#fffaf0'], stroke: [kit.trim, 3] },
          kit.at(kit.emoji('🔍', 26), -174, 0),
          kit.named('inputTxt', kit.label('', 19, 330, kit.ink, 'left'), 16, 0) { input: true, maxChars: 30 },
        ] }, -212, -166),
        // The picture and the words are one heading, centred over the list of those chosen.
        kit.at(kit.emoji('💌', 36), 132, -166),
        kit.at(kit.caption('Your selection', 24, 200), 236, -164),
        ui.button('btnSelect', -212, 196, kit.blue, 220, 54),
        ui.button('btnUnselect', -212, 196, kit.orange, 220, 54),
        ui.button('btnSend', 212, 196, kit.green, 220, 54),
        kit.named('tip', [kit.slab(340, 60, kit.orange), kit.named('text', kit.caption('', 23, 316, kit.orange.edge), 0, 2)], 212, 12),
        kit.named('tip2', [
          kit.panel(360, 150, kit.blue),
          ui.heading('text', 0, -38, 330, 23),
          kit.named('percents', kit.progressBar(280, 22), 0, 2),
          ui.line('sent', 0, 38, 330, 17),
        ], -216, 12),
        ui.wait(0, 12),
      ], kit.purple, kit.blue),

      'user.LeaderBoardItem': leader,
      'windows.WindowLeaderboardGraphic': ui.page([
        kit.named('titleTf', kit.title('', 38, 600), 0, 37),
        kit.named('content', [
          kit.at(kit.glow(135), 0, 130) { scaleX: 2.8, alpha: 0.6 },
          kit.at(kit.emoji('🏆', 110), -400, 190),
          kit.at(kit.emoji('🏆', 110), 400, 190),
          // What the places are won by, which the names and levels alone do not tell.
          kit.at(kit.label('Ranked by\nexperience', 18, 190), -400, 100),
          kit.at(kit.label('Every bet\nmoves you up', 18, 190), 400, 100),
          kit.at(kit.well(STRIP + 24, LEADER.height + 22), 0, 372),
        ] + podium(2, -200, 60, kit.grey) + podium(3, 200, 40, kit.brown) + podium(1, 0, 88, kit.yellow) + [
          kit.at(kit.emoji('👑', 56), 0, 219),
          list('leadersContainer', 'leadersContainerForScroll', -STRIP / 2, 370 - LEADER.height / 2, STRIP, LEADER.height),
          kit.named('btnLeft', kit.iconFace('left', 28), -468, 372),
          kit.named('btnRight', kit.iconFace('right', 28), 468, 372),
          ui.wait(0, 372),
        ], 0, 74),
      ]),
    },
  },
}

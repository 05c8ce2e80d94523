// The windows that spring in: wins, levels, badges and offers.
local ui = import 'kit/dialogs.libsonnet';
local kit = import 'kit/kit.libsonnet';

local WIDTH = 620;
local HEIGHT = 400;
local BUTTON_Y = 146;
local STAGE_Y = -52;

local light(color='#ffe27a') = kit.at([kit.rays(128, color), kit.glow(120, color)], 0, STAGE_Y) { alpha: 0.7 };
// They keep above the texts: in an amount, one passes for a comma.
local sparkles = kit.at(kit.shared(kit.twinkles(540, 120, 10)), 0, -72);
local coins(x, y=STAGE_Y + 20, rows=3) = kit.at(kit.shared(kit.coinPile(rows, 24)), x, y);
local picture(character, x=0, size=130) = kit.at(kit.emoji(character, size), x, STAGE_Y);
local button(name, tone=kit.green, width=230) = ui.button(name, 0, BUTTON_Y, tone, width);
local celebration(scenery, parts, tone=kit.purple, ribbonTone=kit.red, behind=[], early=[], ready=[]) =
  ui.celebration(WIDTH, HEIGHT, scenery, [sparkles] + parts, tone, ribbonTone, behind, early, ready);

local tickBox(ticked) = [
  kit.at(kit.hitArea(140, 48), 44, 0),
  kit.well(34, 34, radius=8) { stroke: [kit.trim, 3] },
  if ticked then kit.icon('check', 30, kit.green.light),
  kit.at(kit.label('Share', 20, 90, align='left'), 70, 0),
];
local sharing = ui.switch('share', -252, BUTTON_Y, tickBox(true), tickBox(false)) + [button('btnShare')];

// The greater the win, the more of everything.
local win(tone, ribbonTone, rank, emblem) = celebration(
  [light(), kit.at(kit.emoji(emblem, 124), 0, -92)] + [coins(x, -68, if rank > 1 then 3 else 2) for x in [-130, 130]]
  + [kit.at(kit.star(26 - 4 * i), side * (150 + 46 * i), -132 + 14 * i) for i in std.range(0, rank - 1) for side in [-1, 1]]
  + [kit.at(kit.well(440, 84, tone, 22) { stroke: [kit.trim, 3] }, 0, 62)],
  [ui.heading('message1', 0, -2, 520, 25), ui.amount('tfWin', 0, 62, 420, 62)] + sharing,
  tone,
  ribbonTone,
  [kit.shower(ui.width, 860, 10 * rank, 70)],
);
local brag(emblem) = celebration(
  [light(), coins(-150), coins(150), picture(emblem)], [ui.message('message1', 0, 68, 520, 76)] + sharing
);
local offer(emblem, action, tone, ribbonTone) = celebration([light(), picture(emblem)], [
  ui.heading('message1', 0, 50, 540, 27),
  ui.line('message2', 0, 86, 540),
  action,
], tone, ribbonTone);

local medal = [
  { draw: [{ polygon: [-22, 0, 22, 0, 22, 98, 0, 84, -22, 98], rotation: 24 * side, fill: [kit.red.light, kit.red.dark], stroke: [kit.trim, 3] } for side in [-1, 1]] },
  { star: [16, 74, 62], fill: kit.gold, stroke: ['#7a4a00', 2] },
  kit.disc(54, kit.blue),
  kit.at(kit.title('5', 78, 100), 0, 8),
];
local perk(emblem, words, x) = kit.at([ui.picture(emblem, 0, 0, 88, '#8fdcff'), kit.at(kit.paragraph(words, 18, 170, 60), 0, 84)], x, -36);

{
  'art/celebrations.movie': {
    size: [ui.width, ui.height],
    exports: {
      'windows.alerts.AlertBigWinGraphic': win(kit.blue, kit.red, 1, '💰'),
      'windows.alerts.AlertExtraBigWinGraphic': win(kit.purple, kit.pink, 2, '💎'),
      'windows.alerts.AlertMegaBigWinGraphic': win(kit.red, kit.purple, 3, '👑'),
      'windows.alerts.AlertBonusRoundOver': brag('🏆'),
      'windows.alerts.AlertFreeSpinsOver': brag('🎰'),
      'windows.alerts.AlertShareFreeSpins': offer('💝', button('btnSendSpins', width=280), kit.purple, kit.pink),
      'windows.alerts.AlertGiftRunGraphic': offer('🎁', button('btnOk'), kit.teal, kit.red),

      'windows.alerts.AlertFiveInRowGraphic': celebration(
        [light(), kit.named('badgeImgContainer', medal, 0, STAGE_Y - 22)] + [kit.at(star, 0, 46) for star in kit.row(5, 48, function(i) kit.star(20))],
        [button('btnOk')],
        kit.night,
        early=[ui.heading('message', 0, 92, 520, 24)],
      ),
      'windows.alerts.AlertNewLevelGraphic': celebration(
        [light(), kit.at(kit.star(100), 0, STAGE_Y + 6), picture('🎉', 190, 90), kit.group(picture('🎉', 190, 90)) { scaleX: -1 }],
        sharing,
        kit.blue,
        ready=[kit.named('tfLevel', kit.caption('', 64, 110, kit.yellow.edge), 0, STAGE_Y + 16), ui.heading('message1', 0, 52, 540, 24), ui.amount('valueTf', 0, 88, 320, 34)],
      ),
      'windows.alerts.AlertNewGameUnlockedGraphic': celebration(
        [kit.at([kit.rays(165), kit.glow(160)], 0, -22), kit.at(kit.emoji('🔓', 70), -210, -22), kit.at(kit.emoji('🎰', 70), 210, -22)],
        [kit.named('icon', [ui.wait(100, 80)], -125, -122) { scale: 1.25 }, button('btnBackToLobby')],
        ribbonTone=kit.green,
      ),
      'windows.alerts.AlertWelcomeBonusGraphic': celebration(
        [light(), coins(-140, -62), coins(140, -62), kit.at(kit.emoji('🎁', 124), 0, -86), kit.at(kit.well(360, 76, kit.purple, 22) { stroke: [kit.trim, 3] }, 0, 66)],
        [ui.line('message', 0, 2, 560, 21), ui.amount('valueTf', 0, 66, 340, 56), button('btnCollect')],
      ),
      'windows.WindowFacebookConnectGraphic': celebration([
        kit.at(kit.title('Play with friends', 32, 360), 0, 7 - HEIGHT / 2),
        kit.at(kit.caption('Connect to Facebook and enjoy', 26, 540), 0, -122),
        perk('🎁', 'Free gifts\nevery day', -185),
        perk('🏆', 'A place on the\nleaderboard', 0),
        perk('🎉', 'Wins to share\nwith everyone', 185),
      ], [button('btnConnect', kit.blue)], kit.night, kit.blue),
    },
  },
}

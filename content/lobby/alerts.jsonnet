// The lobby's alerts, and its loading pop-up.
local ui = import 'kit/dialogs.libsonnet';
local kit = import 'kit/kit.libsonnet';

local WIDTH = 600;
local HEIGHT = 310;
local BUTTONS_Y = 100;
local TEXT_X = 72;
local TEXT_WIDTH = 380;

local ok(tone=kit.green) = ui.button('btnOk', 0, BUTTONS_Y, tone, 220);
local message = ui.message('message', TEXT_X, -22, TEXT_WIDTH, 150);
local alert(picture, parts, ribbonTone=kit.red, closable=true) =
  ui.dialog(WIDTH, HEIGHT, [ui.picture(picture, -200, -22)] + parts, kit.night, ribbonTone, closable);
local notice(picture, ribbonTone=kit.red, okTone=kit.green, closable=true) = alert(picture, [message, ok(okTone)], ribbonTone, closable);

// The last line leads to the shop's button.
local couponError(lines) = alert('🎟️', kit.times(lines, function(i)
  local last = i == lines - 1;
  ui.line('message' + (i + 1), TEXT_X, (i - (lines - 1) / 2) * 32 - (if last then 14 else 26), TEXT_WIDTH + 20, if last then 21 else 18, if last then '#ffd94a' else kit.cream)) + [
  ui.button('btnOk', -120, BUTTONS_Y, kit.blue),
  ui.button('btnBuyCoins', 120, BUTTONS_Y),
]);
local reward(parts, height) = ui.dialog(WIDTH, height, [kit.at(kit.twinkles(520, height - 120), 0, -10)] + parts + [
  ui.button('btnOk', 0, height / 2 - 55, kit.green, 220),
], kit.purple, kit.green);

{
  'art/alerts.movie': {
    size: [ui.width, ui.height],
    exports: {
      'windows.alerts.AlertCommon': notice('🔔', kit.purple),
      // A question is the whole of its alert, so it is asked in large bold type, which shrinks for a long one.
      'windows.alerts.AlertPrompt': alert('🤔', [
        message { size: 30, bold: true, color: '#fff' },
        ui.button('btnNo', -120, BUTTONS_Y, kit.red),
        ui.button('btnOk', 120, BUTTONS_Y),
      ], kit.purple),
      'windows.alerts.AlertConnect': notice('🤝', kit.blue, kit.blue),
      'windows.alerts.AlertConnectionLostGraphic': notice('🔌', closable=false),
      'windows.alerts.AlertNoConnectionGraphic': notice('📡', closable=false),
      'windows.AlertMaintenanceGraphic': alert('🛠️', [
        kit.at(kit.title('Back soon', 32, 340), 0, 7 - HEIGHT / 2),
        message { text: 'We are polishing the machines. Please try again in a few minutes.' },
        ok(),
      ], kit.orange, false),

      'windows.alerts.AlertCouponExpired': couponError(3),
      'windows.alerts.AlertCouponRedeemedError': couponError(4),
      'windows.alerts.AlertCouponSuccess': reward([
        ui.picture('🎟️', -190, -22),
        kit.at(kit.well(330, 96, kit.purple, 20), 70, -22),
        ui.amount('message', 70, -22, 310),
      ], HEIGHT),
      'windows.alerts.AlertPurchasedSuccessfully': reward([
        ui.line('tfCredits', 0, -112, 500, 22),
        kit.at([kit.glow(90), kit.coinPile(3, 28)], -190, -32),
        kit.at(kit.well(330, 90, kit.purple, 20), 70, -32),
        ui.amount('tfCoins', 70, -32, 310, 56),
        ui.line('message', 0, 54, 520),
      ], 360),

      'windows.alerts.AlertGiftSent': alert('🎁', [message { size: 20 }, ok()], kit.pink),
      'windows.alerts.AlertAllSent': notice('💝', kit.pink),
      'windows.alerts.AlertNoFriends': notice('👋', kit.blue),

      // Placed at the top of the screen: "preloader" stands in the middle of a 720-high one.
      'windows.WindowLoadableGraphic': { children: [kit.named('preloader', [
        kit.panel(200, 160),
        kit.at(kit.spinner(52), 0, -14),
        ui.line('tfPercent', 0, -14, 80, 24, '#fff'),
      ], 0, 720 / 2)] },
    },
  },
}

// The shop's windows, and the two that lead to it when the coins have run out.
local ui = import 'kit/dialogs.libsonnet';
local kit = import 'kit/kit.libsonnet';
local shop = import 'kit/shop.libsonnet';

local onCoins(emoji) = [kit.at(kit.coinPile(2, 12), -24, 10), kit.at(kit.coinPile(2, 12), 24, 10), kit.emoji(emoji, 54)];
// The dearest pack comes first.
local coinLines = [
  shop.coinLine(onCoins('👑'), kit.pink, shop.tag('BEST VALUE')),
  shop.coinLine(onCoins('💎')),
  shop.coinLine(onCoins('💰'), kit.blue, shop.tag('POPULAR', kit.orange, 96)),
  shop.coinLine(kit.coinPile(4, 13)),
  shop.coinLine(kit.coinPile(3, 15)),
  shop.coinLine(kit.coinPile(2, 17)),
];
local SHOP_HEIGHT = 490;

local spinTones = [kit.teal, kit.blue, kit.purple, kit.pink, kit.orange];

local method(name, emoji, words, tone, x) = kit.named(name, kit.pressable([
  kit.slab(230, 150, tone, 22),
  kit.at(kit.emoji(emoji, 76), 0, -20),
  kit.at(kit.caption(words, 24, 210, tone.edge), 0, 46),
]), x, 52);

local outOfCoins(emoji, buttons) = ui.celebration(
  640,
  340,
  [ui.picture(emoji, -205, -24, 124), kit.at(kit.coinPile(2, 15), -150, 28)],
  buttons,
  kit.night,
  early=[ui.message('message1', 88, -56, 380, 76, 26) { bold: true, color: '#ffd94a' }, ui.message('message2', 88, 16, 380, 64)],
);

{
  'art/shop.movie': {
    size: [ui.width, ui.height],
    exports: {
      'windows.WindowBuyCoinsGraphic': ui.dialog(744, SHOP_HEIGHT, [
        kit.named('coinsDisTf', kit.title('', 34, 420), 0, 7 - SHOP_HEIGHT / 2),
        kit.named('coins', kit.column(6, 69, function(i) coinLines[i] { name: 'line' + i }), 0, 14),
      ]),

      'windows.WindowBuyRotationsGraphic': ui.dialog(
        900,
        384,
        kit.row(5, 170, function(i) kit.named('item' + (i + 1), shop.spinCard(36 + 4 * i, spinTones[i]), 0, 18))
        + [kit.at(shop.tag('BEST VALUE'), 340, -122)],
      ),

      'windows.WindowSelectPaymentGraphic': ui.dialog(600, 340, [
        ui.line('message', 0, -76, 520, 24),
        method('facebookBtn', '🛍️', 'App store', kit.blue, -132),
        method('paymentwallBtn', '💳', 'Card or wallet', kit.teal, 132),
      ]),

      'windows.alerts.AlertZeroCoinsGraphic': outOfCoins('👛', [ui.button('varBtnGetCoins', 0, 112, kit.green, 260)]),
      'windows.alerts.AlertRunOutCoinsGraphic': outOfCoins('🐷', [
        ui.button('btnPlayAnyway', -130, 112, kit.blue, 230),
        ui.button('varBtnGetCoins', 130, 112, kit.green, 230),
      ]),
    },
  },
}

// The art of the promotion that opens when the lobby has started. The lobby writes its three packs into it; the first
// is the dearest.
local kit = import 'kit/kit.libsonnet';
local shop = import 'kit/shop.libsonnet';

local CARDS_Y = 62;
// A holder is cut off above and left of its origin.
local holder(name, field, x, y) = { name: name, x: x, y: y, children: [field { name: 'label_txt', x: 0, y: 0 }] };

local pack(number, x, tone, picture) = [
  kit.at(shop.card(220, 310, tone) + [
    kit.at(picture, 0, -76),
    kit.at(kit.well(150, 40, tone, 20), 0, 58),
    kit.at(kit.label('$', 24, 30, '#fff', 'right'), -32, 57),
  ], x, CARDS_Y),
  holder('coinsTf_' + number, kit.title('', 42, 200), x - 100, CARDS_Y - 20),
  holder('priceTf_' + number, kit.label('', 24, 84, '#fff', 'left'), x - 21, CARDS_Y + 39),
  kit.named('buyBtn_' + number, kit.button('Buy', 170, 54), x, CARDS_Y + 113),
];

{
  'promo/window.movie': {
    size: [1016, 570],
    root: [
      kit.panel(780, 490, kit.red, 30, 8),
      kit.at(kit.rays(370, count=22) { scaleY: 0.3, alpha: 0.7 }, 0, -140),
      kit.at(kit.script('Double Coins', 76, 640), 0, -186),
      kit.at(kit.caption('Twice the coins in every pack!', 26, 600, kit.red.edge), 0, -122),
      kit.at(kit.twinkles(680, 100), 0, -170),
    ] + pack(3, -240, kit.blue, kit.coinPile(3, 24)) + pack(2, 0, kit.purple, kit.coinPile(4, 22)) + pack(1, 240, kit.pink, [
      kit.at(kit.coinPile(3, 17), -48, 24),
      kit.at(kit.coinPile(3, 17), 48, 24),
      kit.emoji('💰', 108),
    ]) + [
      kit.at(shop.tag('BEST VALUE', kit.orange), 290, CARDS_Y - 150),
      kit.named('closeBtn', kit.closeButton(26), 376, -231),
    ],
  },
}

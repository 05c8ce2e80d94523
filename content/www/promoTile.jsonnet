// The art of the promotion in the lobby's grid. The lobby writes the dearest pack into it, and lays its buy button over
// the bottom.
local kit = import 'kit/kit.libsonnet';
local lobby = import 'kit/lobby.libsonnet';

local W = lobby.tile.width;
local H = lobby.tile.bigHeight;
// A holder is cut off above and left of its origin.
local holder(name, field, x, y) = { name: name, x: x, y: y, children: [field { name: 'label_txt', x: 0, y: 0 }] };

{
  'promo/lobby.movie': {
    size: [W, H],
    root: [
      kit.at(kit.rays(92) { scaleY: 1.25 }, W / 2, 128),
      kit.at(kit.script('Special', 46, 184), W / 2, 38),
      kit.at(kit.title('OFFER', 22, 160, kit.silver) { letterSpacing: 4 }, W / 2, 74),
      kit.at(kit.coinPile(4, 20), W / 2, 136),
      kit.named('animation', kit.twinkles(140, 90, 14, 150) { frames: 151, stop: 151 }, W / 2, 132),
      kit.at(kit.well(172, 44, kit.red), W / 2, 208),
      holder('coinsTf_1', kit.title('', 32, 168), 16, 187),
      kit.at(kit.label('coins for $', 17, 100, align='right'), 68, 253),
      holder('priceTf_1', kit.label('', 24, 72, '#fff', 'left'), 115, 233),
    ],
  },
}

// Kastiloo with symbols up to 28, free spins under the ids 2 to 7 and 10, and the art of the features that turn
// symbols: "test/turns/config". Each test switches its feature on with the asset of the feature's name.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local square(name, x=0, y=0) = { name: name, rect: kit.box(80, 80), fill: '#48f', x: x, y: y };
local field(name) = { name: name, text: '', box: [80, 30] };
local clip(frames, labels={}) = { frames: frames, labels: labels, children: [square(null)] };

local original = import 'games/152/game.libsonnet';

slot.variant(original, 'turns', {
  symbols+: { ['' + id]: slot.symbol.letter('' + id, kit.purple) for id in std.range(11, 28) },
  bonuses: [{ id: id, type: 'freeSpin' } for id in [2, 3, 4, 5, 6, 7, 10]],
  assets+: {
    FreeRotationResults: original.assets.GiftRotationResults,
    popupCollect: {
      frames: 10,
      children: [
        square('btnStart', 500, 300),
        field('txtCount'),
        { name: 'popup', frames: 4, stop: 1, children: [{ name: 'symbol' + place, frames: 4, stop: 1, x: 90 * place, children: [square(null)] } for place in [1, 2, 3, 4]] },
      ],
    },
    // The element free spins
    FeatureWildFrame: clip(20, { loop: 10 }) { children: [square('wildFrame')] },
    FeatureSymbolFrame: clip(20, { loop: 10 }),
    popupCollectAlt: [square('btnStart', 300, 300), field('txtCount')],
    // Kastiloo's colours
    mcFeatureIntroAnimation: clip(30, { transform0: 5, transform1: 10, transform2: 15 }),
    mcFeatureBackground: [square('colourBackground')],
    mcTransform0: clip(8),
    mcTransform1: clip(8),
    mcTransform2: clip(8),
  } + { ['mcFeatureSymbol_' + colour + row]: clip(12, { sound: 6 }) for colour in [0, 1, 2] for row in [0, 1, 2] },
})

// Kastiloo, for its simple win display, with the fireball: the bonus ids 3 and 4 (inside free spins) are its own, and
// 2 gives free spins. "test/epsworth/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local square(size, fill) = { rect: kit.box(size, size), fill: fill };

local original = import 'games/152/game.libsonnet';

slot.variant(original, 'epsworth', {
  bonuses: [{ id: id, type: 'freeSpin' } for id in [2, 10]] + [{ id: id, type: 'feature' } for id in [3, 4]],
  assets+: {
    EpsworthFireballFeature: [],
    FreeRotationResults: original.assets.GiftRotationResults,
    mcSmallBall: { frames: 10, labels: { loop: 5 }, children: [square(30, '#f80')] },
  } + {
    ['mcMeteor_' + row]: { frames: 20, labels: { eruption: 10 }, children: [square(60, '#f40')] }
    for row in [0, 1, 2]
  } + {
    mcEpsworth: {
      frames: 40,
      labels: { initTargetSymbols: 5, showFlyingPieces: 15 },
      children: [
        {
          name: 'mcTargetSymbols',
          frames: 10,
          stop: 1,
          labels: { setTargetSymbol: 4 },
          children: [{ name: 'mcTargetSymbol_' + symbol, frames: 5, stop: 1, children: [square(80, '#fc4')] } for symbol in std.range(3, 10)],
        },
        {
          name: 'mcPieces',
          frames: 1,
          children: [{ name: 'mcPiece_' + cell, frames: 12, stop: 1, labels: { changeSymbol: 8 }, children: [square(20, '#f00')] } for cell in std.range(0, 14)],
        },
      ],
    },
  },
  sounds+: { featureActivation: kit.sound.click(), featureSelectSymbol: kit.sound.click(), featureBoiling: kit.sound.whirr() },
})

// Tobbrick: stacked symbols on twenty lines; a reel full of wilds is held for three respins, and a wild on the first
// reel with gifts on two others fills that reel for respins in which the gifts freeze into wilds.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 186,
  name: 'Tobbrick',
  folder: 'games/tobbrick/',
  badge: '12',
  isNew: true,
  lines: slot.payLines(20),
  // What a gift becomes in the respins of the super wild.
  frozenWild:: 20,
  symbols: [
    slot.symbol(slot.scatter, 'scatter', 2, 10, 50),
    slot.symbol(slot.wild, 'wild'),
    slot.symbol(3, 'high', 20, 75, 250),
    slot.symbol(4, 'high', 15, 50, 150),
    slot.symbol(5, 'high', 10, 40, 120),
    slot.symbol(6, 'high', 8, 30, 80),
    slot.symbol(7, 'low', 10, 30, 100),
    slot.symbol(8, 'low', 10, 25, 75),
    slot.symbol(9, 'low', 5, 20, 60),
    slot.symbol(10, 'low', 5, 15, 50),
    slot.symbol(game.frozenWild, 'wild') { isVariant:: true },
  ],
  local reel(index, wildStacks) = slot.strip(index, [
    [slot.scatter, 2],
    [slot.wild, wildStacks, 3],
    // The super wild of the first reel.
    [slot.wild, if index == 0 && game.has('superWild') then 1 else 0],
    [3, 2, 3],
    [4, 2, 3],
    [5, 2, 3],
    [6, 2, 3],
    [7, 7],
    [8, 7],
    [9, 8],
    [10, 8],
  ]),
  // Fewer stacks of wilds pay for the respins.
  wilds:: if game.has('respin') then [0, 1, 1, 0, 0] else [0, 2, 2, 1, 0],
  strips: std.mapWithIndex(reel, game.wilds),

  enabled:: ['respin', 'superWild', 'sweets', 'doubled', 'tripled', 'fivefold'],
  featureRules:: {
    respin: { kind: 'fixedRespins', id: 4, symbol: slot.wild, respins: 3 },
    superWild: { kind: 'expandingRespins', id: 2, symbol: slot.wild, freezes: slot.scatter, count: 2, frozenAs: game.frozenWild },
    // Three gifts: each kind of sweet found three times wins its `coins`, the picks that go on the wheels' arrows.
    sweets: {
      kind: 'itemsAndWheels',
      id: 5,
      symbol: slot.scatter,
      targets: 8,
      coins: [2, 3, 5],
      spins: [5, 8, 10, 6, 12, 7, 15, 5, 8, 20, 6, 10],
      multipliers: [
        { awards: if i % 4 == 3 then 'fivefold' else if i % 2 == 1 then 'tripled' else 'doubled', multiplier: if i % 4 == 3 then 5 else if i % 2 == 1 then 3 else 2 }
        for i in std.range(0, 11)
      ],
    },
    doubled: { kind: 'awardedSpins', id: 6, multiplier: 2, spins: 10 },
    tripled: { kind: 'awardedSpins', id: 7, multiplier: 3, spins: 10 },
    fivefold: { kind: 'awardedSpins', id: 8, multiplier: 5, spins: 10 },
  },
}

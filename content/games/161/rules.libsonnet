// Ombresk: cascading wins on twenty lines, with a wild whose multiplier grows from fall to fall.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 161,
  name: 'Ombresk',
  folder: 'games/ombresk/',
  badge: '16',
  cascades: true,
  lines: slot.payLines(20),
  symbols: [
    slot.symbol(slot.scatter, 'scatter', 2, 10, 50),
    slot.symbol(slot.wild, 'wild'),
    slot.symbol(3, 'high', 40, 150, 750),
    slot.symbol(4, 'high', 25, 100, 400),
    slot.symbol(5, 'high', 20, 75, 250),
    slot.symbol(6, 'high', 15, 50, 150),
    slot.symbol(7, 'low', 8, 25, 100),
    slot.symbol(8, 'low', 6, 20, 75),
    slot.symbol(9, 'low', 4, 15, 50),
    slot.symbol(10, 'low', 4, 10, 40),
  ],
  local reel(index, wilds) = slot.strip(index, [
    [slot.scatter, 1],
    [slot.wild, wilds],
    [3, 3],
    [4, 3],
    [5, 4],
    [6, 4],
    [7, 5],
    [8, 5],
    [9, 6],
    [10, 6],
  ]),
  // Fewer wilds pay for the multiplier.
  wilds:: if game.has('multiplier') then [0, 1, 1, 1, 3] else [0, 2, 3, 2, 2],
  strips: std.mapWithIndex(reel, game.wilds),

  enabled:: ['multiplier'],
  featureRules:: {
    // What a line with a wild is multiplied by on the first, second, third and every later board of a spin. The client
    // draws the wild as symbol 14, 15 and 16 for the factors 3, 4 and 5.
    multiplier: { kind: 'wildMultiplier', factors: [2, 3, 4, 5] },
  },
}

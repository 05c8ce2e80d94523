// Velquist: cascading wins on twenty lines, and free spins for a long chain of winning boards.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 162,
  name: 'Velquist',
  level: 6,
  folder: 'games/velquist/',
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
    slot.symbol(10, 'low', 5, 12, 40),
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
  strips: std.mapWithIndex(reel, [0, 2, 1, 1, 2]),

  enabled:: ['chain'],
  featureRules:: {
    // The free spins for 0 to 11 winning boards of one spin, as the meter shows them.
    chain: { kind: 'cascadeChain', id: 2, spins: [0, 0, 0, 0, 0, 3, 5, 10, 20, 30, 40, 50] },
  },
}

// Juvrenne: twenty lines, free spins for scatters, and mystery bubbles that hide every cell of one symbol until the
// reels stop.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 192,
  name: 'Juvrenne',
  folder: 'games/juvrenne/',
  level: 2,
  lines: slot.payLines(20),
  symbols: [
    slot.symbol(slot.scatter, 'scatter', 2, 10, 50),
    slot.symbol(slot.wild, 'wild'),
    slot.symbol(3, 'high', 50, 200, 1000),
    slot.symbol(4, 'high', 40, 150, 500),
    slot.symbol(5, 'high', 30, 100, 300),
    slot.symbol(6, 'high', 20, 75, 200),
    slot.symbol(7, 'high', 15, 50, 150),
    slot.symbol(8, 'low', 10, 40, 125),
    slot.symbol(9, 'low', 10, 30, 100),
    slot.symbol(10, 'low', 5, 20, 75),
    slot.symbol(11, 'low', 5, 15, 50),
  ],
  local reel(index, wilds) = slot.strip(index, [
    [slot.scatter, 2],
    [slot.wild, wilds],
    [3, 2],
    [4, 3],
    [5, 3],
    [6, 4],
    [7, 4],
    [8, 5],
    [9, 5],
    [10, 6],
    [11, 6],
  ]),
  strips: [reel(index, [0, 2, 2, 3, 2][index]) for index in std.range(0, 4)],

  enabled:: ['freeSpins', 'mystery'],
  featureRules:: {
    freeSpins: { kind: 'freeSpins', id: 2, symbol: slot.scatter, spins: [8, 12, 20] },
    // Each symbol from 4 on hides behind the mystery id that the game reveals as it: 13 for 4, up to 20 for 11.
    mystery: { kind: 'revealSymbols', mystery: [[symbol, symbol + 9] for symbol in std.range(4, 11)], chance: 0.4 },
  },
}

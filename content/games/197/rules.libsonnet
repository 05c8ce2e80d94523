// Mirrowell: twenty-five lines, and a wheel that freezes whole reels into wilds for its free spins.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 197,
  name: 'Mirrowell',
  folder: 'games/mirrowell/',
  level: 5,
  lines: slot.payLines(25),
  symbols: [
    slot.symbol(slot.scatter, 'scatter', 2, 5, 25),
    slot.symbol(slot.wild, 'wild'),
    slot.symbol(3, 'high', 40, 125, 400),
    slot.symbol(4, 'high', 30, 100, 250),
    slot.symbol(5, 'high', 20, 60, 200),
    slot.symbol(6, 'high', 15, 50, 150),
    slot.symbol(7, 'low', 10, 30, 80),
    slot.symbol(8, 'low', 10, 25, 60),
    slot.symbol(9, 'low', 5, 15, 50),
    slot.symbol(10, 'low', 5, 15, 40),
  ],
  strips: [
    slot.strip(reel, [[slot.scatter, [2, 1, 2, 1, 2][reel]], [slot.wild, [0, 2, 2, 2, 2][reel]], [3, 3], [4, 3], [5, 4], [6, 4], [7, 5], [8, 5], [9, 5], [10, 6]])
    for reel in std.range(0, 4)
  ],

  enabled:: std.objectFields(game.featureRules),
  featureRules:: slot.freeSpinWheel(2, slot.scatter, [
    { id: 3, spins: 8, wildReels: [2] },
    { id: 4, spins: 1, wildReels: [0, 2, 4] },
    { id: 5, spins: 4, wildReels: [0, 4] },
    { id: 6, spins: 3, wildReels: [1, 3] },
    { id: 7, spins: 7, wildReels: [0] },
    { id: 8, spins: 10, wildReels: [3, 4] },
  ], [4, 7, 6, 8, 5, 3]),
}

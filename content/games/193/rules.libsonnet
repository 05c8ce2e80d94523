// Oblunde: twenty lines, a wheel that trades the number of free spins against their strength, and a box office that
// pays out when every reel's ticket is punched through.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 193,
  name: 'Oblunde',
  folder: 'games/oblunde/',
  level: 3,
  lines: slot.payLines(20),
  symbols: [
    slot.symbol(slot.scatter, 'scatter', 2, 5, 25),
    slot.symbol(slot.wild, 'wild'),
    slot.symbol(3, 'high', 40, 150, 500),
    slot.symbol(4, 'high', 30, 100, 300),
    slot.symbol(5, 'high', 20, 75, 200),
    slot.symbol(6, 'high', 15, 50, 150),
    slot.symbol(7, 'low', 10, 30, 100),
    slot.symbol(8, 'low', 10, 25, 75),
    slot.symbol(9, 'low', 5, 20, 60),
    slot.symbol(10, 'low', 5, 15, 50),
  ],
  strips: [
    slot.strip(reel, [[slot.scatter, [2, 1, 2, 1, 2][reel]], [slot.wild, [0, 2, 2, 2, 2][reel]], [3, 3], [4, 3], [5, 4], [6, 4], [7, 5], [8, 5], [9, 5], [10, 6]])
    for reel in std.range(0, 4)
  ],

  enabled:: std.objectFields(game.featureRules),
  // The client finds the variant by the number of spins, so these ids and numbers belong together.
  featureRules:: slot.freeSpinWheel(2, slot.scatter, [
    { id: 3, spins: 7, multiplier: 4 },
    { id: 4, spins: 10, wildReels: [2] },
    { id: 5, spins: 3, wildReels: [1, 3] },
    { id: 6, spins: 1, wildReels: [0, 2, 4] },
    { id: 7, spins: 12, multiplier: 2 },
  ], [5, 3, 6, 4, 7, 5, 3, 6, 4, 7]) + {
    // A ticket in the middle row punches its reel's ticket; each punch puts `share` of the bet on the box office's counter.
    tickets: { kind: 'coinMeter', symbol: 10, row: 2, punches: 4, share: 0.04 },
  },
}

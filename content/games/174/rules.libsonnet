// Pillowick: twenty lines, and free spins in which every pillow that lands fills the panel, until the teddy, the
// rabbit and the owl turn wild in turn.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 174,
  name: 'Pillowick',
  folder: 'games/pillowick/',
  level: 2,
  lines: slot.payLines(20),
  symbols: [
    slot.symbol(slot.scatter, 'scatter', 2, 10, 50),
    slot.symbol(slot.wild, 'wild'),
    slot.symbol(3, 'high', 50, 200, 1000),
    slot.symbol(4, 'high', 40, 150, 500),
    slot.symbol(5, 'high', 30, 100, 300),
    slot.symbol(6, 'high', 20, 75, 200),
    slot.symbol(7, 'low', 10, 40, 125),
    slot.symbol(8, 'low', 10, 30, 100),
    slot.symbol(9, 'low', 5, 20, 75),
    slot.symbol(10, 'low', 5, 15, 50),
    // The figures' wild forms, and the pillow before and after it is collected.
    slot.symbol(14, 'wild') { isVariant:: true },
    slot.symbol(15, 'wild') { isVariant:: true },
    slot.symbol(16, 'wild') { isVariant:: true },
    slot.symbol(17, 'low') { isVariant:: true },
    slot.symbol(18, 'low') { isVariant:: true },
  ],
  local reel(index, wilds) = slot.strip(index, [
    [slot.scatter, 2],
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
  strips: [reel(index, [0, 2, 2, 3, 2][index]) for index in std.range(0, 4)],

  enabled:: ['freeSpins'],
  featureRules:: {
    freeSpins: {
      kind: 'collectedWilds',
      id: 2,
      symbol: slot.scatter,
      spins: [10, 12, 15],
      feature: 17,
      chance: 0.07,
      figures: [3, 4, 5],
      keys: [3, 7, 12],
      wildOffset: 11,
    },
  },
}

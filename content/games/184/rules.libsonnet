// Dravoline: twenty lines on a northern sea. Three blue shells win free spins, and every blue shell, on that spin and
// in the run, freezes into a wild until the run ends.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 184,
  name: 'Dravoline',
  folder: 'games/dravoline/',
  level: 7,
  lines: slot.payLines(20),
  // Its other scatter, which pays and never turns.
  red:: 2,
  blue:: 3,
  frozenWild:: 14,
  symbols: [
    slot.symbol(1, 'wild'),
    slot.symbol(game.red, 'scatter', 2, 10, 50),
    slot.symbol(game.blue, 'scatter', 1, 5, 25),
    slot.symbol(4, 'high', 40, 150, 500),
    slot.symbol(5, 'high', 40, 150, 500),
    slot.symbol(6, 'high', 30, 100, 300),
    slot.symbol(7, 'high', 20, 75, 200),
    slot.symbol(8, 'low', 10, 40, 125),
    slot.symbol(9, 'low', 10, 30, 100),
    slot.symbol(10, 'low', 5, 20, 75),
    slot.symbol(11, 'low', 5, 15, 50),
    slot.symbol(game.frozenWild, 'wild') { isVariant:: true },
  ],
  local reel(index, wilds) = slot.strip(index, [
    [game.red, 2],
    [game.blue, [1, 1, 2, 1, 1][index]],
    [1, wilds],
    [4, 2],
    [5, 3],
    [6, 3],
    [7, 4],
    [8, 6],
    [9, 6],
    [10, 7],
    [11, 7],
  ]),
  strips: [reel(index, [1, 2, 2, 2, 2][index]) for index in std.range(0, 4)],

  enabled:: ['freeSpins'],
  featureRules:: {
    freeSpins: { kind: 'freeSpins', id: 2, symbol: game.blue, spins: [4, 6, 8], frozen: { shownAs: game.frozenWild, adds: 1 } },
  },
}

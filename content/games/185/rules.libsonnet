// Gruntavel: twenty lines, and a choice of three runs of free spins, one of them with sticky wilds.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 185,
  name: 'Gruntavel',
  folder: 'games/gruntavel/',
  level: 3,
  lines: slot.payLines(20),
  // The client's sticky wilds know the wild as 1, and as 14 once it is held.
  wild:: 1,
  scatter:: 2,
  heldWild:: 14,
  bee:: 11,
  symbols: [
    slot.symbol(game.wild, 'wild'),
    slot.symbol(game.scatter, 'scatter', 1, 10, 50),
    slot.symbol(3, 'high', 50, 150, 600),
    slot.symbol(4, 'high', 40, 100, 300),
    slot.symbol(5, 'high', 30, 80, 200),
    slot.symbol(6, 'high', 25, 50, 150),
    slot.symbol(7, 'low', 10, 25, 100),
    slot.symbol(8, 'low', 8, 20, 75),
    slot.symbol(9, 'low', 6, 15, 50),
    slot.symbol(10, 'low', 5, 15, 50),
    slot.symbol(game.bee, 'low', 12, 30, 100),
    slot.symbol(game.heldWild, 'wild') { isVariant:: true },
  ],
  local reel(index, wilds) = slot.strip(index, [
    [game.scatter, 2],
    [game.wild, wilds],
    [3, 3],
    [4, 3],
    [5, 4],
    [6, 4],
    [7, 5],
    [8, 5],
    [9, 7],
    [10, 6],
    [game.bee, 1],
  ]),
  strips: std.mapWithIndex(reel, [0, 2, 2, 2, 2]),

  enabled:: ['choice', 'sticky', 'tripled', 'doubled'],
  featureRules:: {
    // The client has these three counts, and the ids of their runs, built in.
    choice: {
      kind: 'freeSpinChoice',
      id: 2,
      symbol: game.scatter,
      wild: game.wild,
      filler: 10,
      choices: [{ awards: 'sticky', spins: 5 }, { awards: 'tripled', spins: 10 }, { awards: 'doubled', spins: 15 }],
    },
    sticky: { kind: 'stickySpins', id: 3, wild: game.wild, heldAs: game.heldWild, alsoWild: [game.bee] },
    tripled: { kind: 'awardedSpins', id: 4, multiplier: 3 },
    doubled: { kind: 'awardedSpins', id: 5, multiplier: 2 },
  },
}

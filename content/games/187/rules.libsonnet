// Ruskabel: twenty lines, and a choice of five runs of free spins, one of them with sticky wilds, or a mystery.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 187,
  name: 'Ruskabel',
  folder: 'games/ruskabel/',
  level: 4,
  lines: slot.payLines(20),
  // The client's sticky wilds know the wild as 1, and as 19 once it is held.
  wild:: 1,
  scatter:: 2,
  heldWild:: 19,
  symbols: [
    slot.symbol(game.wild, 'wild'),
    slot.symbol(game.scatter, 'scatter', 1, 10, 50),
    slot.symbol(3, 'high', 50, 150, 600),
    slot.symbol(4, 'high', 40, 100, 300),
    slot.symbol(5, 'high', 30, 80, 200),
    slot.symbol(6, 'high', 25, 50, 150),
    slot.symbol(7, 'low', 10, 25, 100),
    slot.symbol(8, 'low', 8, 20, 75),
    slot.symbol(9, 'low', 8, 20, 60),
    slot.symbol(10, 'low', 6, 15, 50),
    slot.symbol(game.heldWild, 'wild') { isVariant:: true },
  ],
  local reel(index, wilds) = slot.strip(index, [
    [game.scatter, [1, 2, 2, 2, 2][index]],
    [game.wild, wilds],
    [3, 3],
    [4, 3],
    [5, 4],
    [6, 4],
    [7, 5],
    [8, 5],
    [9, 7],
    [10, 6],
  ]),
  strips: std.mapWithIndex(reel, [0, 2, 2, 2, 2]),

  enabled:: ['choice', 'tripled', 'doubled', 'wildReel', 'sticky', 'middleReel'],
  featureRules:: {
    // The client reads the run's bonus id from its place in this list, which counts from bonus id 3, and shows the
    // mystery's count only for these five counts.
    choice: {
      kind: 'freeSpinMysteryChoice',
      id: 2,
      symbol: game.scatter,
      choices: [
        { awards: 'tripled', spins: 5 },
        { awards: 'doubled', spins: 10 },
        { awards: 'wildReel', spins: 15 },
        { awards: 'sticky', spins: 7 },
        { awards: 'middleReel', spins: 12 },
      ],
    },
    tripled: { kind: 'awardedSpins', id: 3, multiplier: 3 },
    doubled: { kind: 'awardedSpins', id: 4, multiplier: 2 },
    wildReel: { kind: 'awardedSpins', id: 5, wild: game.wild, wildReels: [4] },
    sticky: { kind: 'stickySpins', id: 6, wild: game.wild, heldAs: game.heldWild },
    middleReel: { kind: 'awardedSpins', id: 7, wild: game.wild, wildReels: [2] },
  },
}

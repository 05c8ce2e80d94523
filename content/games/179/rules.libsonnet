// Haskivo: twenty lines, and a dragon's egg that names one symbol as an extra wild for ten free spins, in which that
// symbol turns to gold.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 179,
  name: 'Haskivo',
  folder: 'games/haskivo/',
  level: 7,
  lines: slot.payLines(20),
  wild:: 1,
  egg:: 11,
  // Each symbol that can be named has a gold form this much higher, which is wild in the free spins.
  goldOffset:: 10,
  named:: std.range(2, 10),
  local pays = {
    '2': [60, 250, 1000],
    '3': [50, 200, 600],
    '4': [40, 125, 400],
    '5': [30, 100, 250],
    '6': [25, 60, 150],
    '7': [20, 50, 125],
    '8': [15, 40, 100],
    '9': [10, 25, 75],
    '10': [10, 20, 60],
  },
  local paying(id, role) = slot.symbol(id, role, pays['' + id][0], pays['' + id][1], pays['' + id][2]),
  symbols: [
    slot.symbol(game.wild, 'wild'),
  ] + [paying(id, if id <= 5 then 'high' else 'low') for id in game.named] + [
    slot.symbol(game.egg, 'bonus', 2, 10, 50),
  ] + [paying(id, 'wild') { id: id + game.goldOffset, isVariant:: true } for id in game.named],
  local reel(index, wilds, eggs) = slot.strip(index, [
    [game.egg, eggs],
    [game.wild, wilds],
    [2, 2],
    [3, 3],
    [4, 3],
    [5, 4],
    [6, 4],
    [7, 5],
    [8, 5],
    [9, 6],
    [10, 6],
  ]),
  strips: [reel(index, [0, 2, 2, 2, 2][index], [1, 2, 1, 1, 1][index]) for index in std.range(0, 4)],

  enabled:: ['extraWild'],
  featureRules:: {
    // The client counts the symbols that its changer shows from 2 to 10, and takes the gold form as 10 higher.
    extraWild: { kind: 'extraWild', id: 2, symbol: game.egg, wilds: game.named, spins: 10, goldOffset: game.goldOffset },
  },
}

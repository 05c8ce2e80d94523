// Wistrane: twenty lines; three moons open the Star Trail, a die that walks into free spins, and three honey pots the
// Baskets and Jars, which pay by the honey found.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 195,
  name: 'Wistrane',
  folder: 'games/wistrane/',
  level: 6,
  lines: slot.payLines(20),
  symbols: [
    slot.symbol(slot.scatter, 'scatter', 2, 10, 50),
    slot.symbol(slot.wild, 'wild'),
    slot.symbol(slot.bonus, 'bonus', 1),
    slot.symbol(4, 'high', 50, 200, 1000),
    slot.symbol(5, 'high', 30, 125, 500),
    slot.symbol(6, 'high', 25, 100, 300),
    slot.symbol(7, 'high', 20, 75, 200),
    slot.symbol(8, 'low', 10, 40, 125),
    slot.symbol(9, 'low', 10, 30, 100),
    slot.symbol(10, 'low', 5, 20, 75),
    slot.symbol(11, 'low', 5, 15, 50),
  ],
  local reel(index, wilds, bonuses) = slot.strip(index, [
    [slot.scatter, 2],
    [slot.wild, wilds],
    [slot.bonus, bonuses],
    [4, 3],
    [5, 3],
    [6, 4],
    [7, 4],
    [8, 5],
    [9, 5],
    [10, 6],
    [11, 6],
  ]),
  wilds:: [0, 3, 2, 3, 2],
  strips: [reel(index, game.wilds[index], if index % 2 == 0 then 3 else 0) for index in std.range(0, 4)],

  enabled:: ['dice', 'jars', 'single', 'doubled', 'tripled'],
  featureRules:: {
    // Types from 1: coins, a step of the multiplier, another roll, more free spins. The last star ends the trail.
    dice: {
      kind: 'diceBoard',
      id: 5,
      symbol: slot.scatter,
      stars: [1, 4, 1, 3, 2, 1, 4, 1, 3, 1, 2, 4, 1, 3, 1, 4, 2, 1, 3, 4],
      rolls: 3,
      spins: 5,
      moreSpins: 2,
      coins: 2,
      multipliers: ['single', 'doubled', 'tripled'],
    },
    single: { kind: 'awardedSpins', id: 6, multiplier: 1, spins: 10 },
    doubled: { kind: 'awardedSpins', id: 7, multiplier: 2, spins: 10 },
    tripled: { kind: 'awardedSpins', id: 8, multiplier: 3, spins: 10 },
    // Six honey jars among ten; the prize is in total bets by the honey found.
    jars: {
      kind: 'basketsAndJars',
      id: 9,
      symbol: slot.bonus,
      baskets: 3,
      lives: [2, 3, 4],
      shelf: [1, 1, 1, 1, 1, 1, 0, 0, 0, 0],
      prizes: [0.5, 1, 2, 3, 5, 8, 12],
    },
  },
}

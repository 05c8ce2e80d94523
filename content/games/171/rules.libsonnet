// Renquish: twenty lines, a cave of chests behind three treasure maps, two jackpots and a Wheel of Fortune behind
// three compasses.
local slot = import '../slotrules.libsonnet';

slot.game {
  id: 171,
  name: 'Renquish',
  folder: 'games/renquish/',
  level: 4,
  badge: '',
  lines: slot.payLines(20),
  symbols: [
    slot.symbol(slot.scatter, 'scatter', 3, 15, 100),
    slot.symbol(slot.wild, 'wild'),
    slot.symbol(slot.bonus, 'bonus', 1),
    slot.symbol(4, 'high', 60, 250, 1000),
    slot.symbol(5, 'high', 40, 150, 500),
    slot.symbol(6, 'high', 30, 100, 300),
    slot.symbol(7, 'high', 20, 75, 200),
    slot.symbol(8, 'low', 12, 40, 125),
    slot.symbol(9, 'low', 10, 30, 100),
    slot.symbol(10, 'low', 6, 20, 75),
    slot.symbol(11, 'low', 5, 15, 50),
  ],
  strips: [
    slot.strip(reel, [
      [slot.scatter, 1],
      [slot.wild, [0, 2, 3, 2, 2][reel]],
      [slot.bonus, [4, 0, 4, 0, 3][reel]],
      [4, 3],
      [5, 3],
      [6, 4],
      [7, 4],
      [8, 5],
      [9, 5],
      [10, 6],
      [11, 6],
    ])
    for reel in std.range(0, 4)
  ],

  enabled:: ['chests', 'jackpot', 'wheel'],
  featureRules:: {
    // One chest for each prize. Coins and the jackpot are times the total bet.
    chests: {
      kind: 'prizeBoard',
      id: 3,
      symbol: slot.bonus,
      picks: 4,
      prizes: { coins: [1, 1, 1, 1, 1, 2, 2, 2, 3, 4], picks: [1, 2], multiplier: [1, 1], jackpot: [15] },
    },
    // Only the wheel pays them: the game has no pop-up to collect a jackpot from the lines. The plaques name the
    // last winners.
    jackpot: {
      kind: 'jackpot',
      winners: true,
      levels: [
        { name: 'Mini', seed: 500, share: 0.004 },
        { name: 'Maxi', seed: 2500, share: 0.004 },
      ],
    },
    // Sector k from 1; coins are times the total bet. The Maxi needs a bet of 10 a line.
    wheel: {
      kind: 'jackpotWheel',
      id: 4,
      symbol: slot.scatter,
      bigJackpotBet: 10,
      sectors: [
        { jackpot: 1, coins: 40 },
        { coins: 2 },
        { jackpot: 0, coins: 12 },
        { coins: 3 },
        { jackpot: 1, coins: 40 },
        { coins: 4 },
        { jackpot: 0, coins: 12 },
        { coins: 5 },
      ],
    },
  },
}

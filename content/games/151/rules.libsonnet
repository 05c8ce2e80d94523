// Ostrival: twenty lines, free spins that can grow, a pick bonus, and a win that may be gambled.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 151,
  name: 'Ostrival',
  folder: 'games/ostrival/',
  badge: '17',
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
  // Fewer wilds pay for the free spins.
  wilds:: if game.has('freeSpins') then [0, 2, 2, 3, 2] else [0, 4, 4, 3, 2],
  strips: [reel(index, game.wilds[index], if index % 2 == 0 then 4 else 0) for index in std.range(0, 4)],

  enabled:: ['dig', 'picks', 'freeSpins', 'gamble'],
  featureRules:: {
    // `spins` and `extraSpins` are for 3, 4 and 5 scatters, in a paid spin and in a free one.
    freeSpins: { kind: 'freeSpins', id: 2, symbol: slot.scatter, spins: [8, 12, 20], extraSpins: [3, 5, 8], multiplier: 2 },
    // `prizes` are total bets, and -1 is a snake.
    dig: { kind: 'pickUntilFinish', id: 51, symbol: slot.bonus, prizes: [0.5, 1, 1, 1.5, 2, 2, 5, -1, -1, -1], fails: 2 },
    gamble: { kind: 'gamble', id: 1, symbol: 7, count: 4 },
    // Wilds on three reels: one of `targets` animals wins one of `counts` picks of `prizes`, in total bets.
    picks: { kind: 'twoPartPick', id: 52, symbol: slot.wild, count: 3, targets: 4, counts: [2, 2, 3, 3], prizes: [0.05, 0.05, 0.1, 0.1, 0.1, 0.2, 0.2, 0.3, 0.4, 0.5] },
  },
}

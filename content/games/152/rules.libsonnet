// Kastiloo: twenty-five lines, scatters that hold their reels for a respin, a dragon's egg that hatches into
// free spins, castle points that open the gates to free spins, and two progressive jackpots.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 152,
  name: 'Kastiloo',
  folder: 'games/kastiloo/',
  badge: '15',
  lines: slot.payLines(25),
  symbols: [
    slot.symbol(slot.scatter, 'scatter', 2, 10, 50),
    slot.symbol(slot.wild, 'wild'),
    slot.symbol(3, 'high', 50, 200, 1000),
    slot.symbol(4, 'high', 30, 125, 500),
    slot.symbol(5, 'high', 25, 100, 300),
    slot.symbol(6, 'high', 20, 75, 200),
    slot.symbol(7, 'low', 10, 40, 125),
    slot.symbol(8, 'low', 10, 30, 100),
    slot.symbol(9, 'low', 5, 20, 75),
    slot.symbol(10, 'low', 5, 15, 50),
  ] + [slot.symbol(colour, 'wild') { isVariant:: true } for colour in game.colours],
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
  // Fewer wilds pay for the respins, jackpots and free spins.
  wilds:: if game.enabled != [] then [0, 2, 2, 2, 2] else [0, 4, 3, 3, 2],
  strips: std.mapWithIndex(reel, game.wilds),

  // In the free spins a colour symbol on the last reel colours the second, third or fourth reel wild.
  colours:: [13, 14, 15],
  enabled:: ['freeSpins', 'respin', 'jackpot', 'hatching'],
  featureRules:: {
    respin: { kind: 'respin', id: 3, symbol: slot.scatter, count: 3 },
    hatching: { kind: 'stagedMeter', id: 4, symbol: slot.wild, stages: 4, perStage: 8, spins: 8 },
    // Four castles win free spins; each castle on the screen is worth a point and each wizard two, and the points
    // from `base` on choose the entry of `spins`. In the spins, a colour symbol lands on the last reel in `chance`
    // of them.
    freeSpins: {
      kind: 'colourSpins',
      id: 2,
      symbol: slot.scatter,
      count: 4,
      points: { '1': 1, '2': 2 },
      base: 5,
      spins: [5, 10, 15, 20, 50, 100],
      colours: game.colours,
      chance: 0.3,
    },
    // Five of a level's symbol on a line win it. It restarts at `seed` coins and grows by `share` of every bet.
    jackpot: {
      kind: 'jackpot',
      levels: [
        { name: 'Minor', symbol: 4, seed: 1000, share: 0.005 },
        { name: 'Major', symbol: 3, seed: 5000, share: 0.005 },
      ],
    },
  },
}

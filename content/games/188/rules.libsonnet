// Vormanda: twenty lines in a frozen mountain hall. A reel of wilds after the first wins three respins in which every
// wild freezes where it lands, and three gems open the Gem Wheels.
local slot = import '../slotrules.libsonnet';

slot.game {
  local game = self,
  id: 188,
  name: 'Vormanda',
  folder: 'games/vormanda/',
  level: 8,
  lines: slot.payLines(20),
  // The respins take its wild as symbol 1, so the gem that opens the bonus is 2.
  wild:: 1,
  gem:: 2,
  symbols: [
    slot.symbol(game.wild, 'wild'),
    slot.symbol(game.gem, 'scatter', 2, 10, 50),
    slot.symbol(3, 'high', 40, 150, 500),
    slot.symbol(4, 'high', 40, 150, 500),
    slot.symbol(5, 'high', 30, 100, 300),
    slot.symbol(6, 'high', 20, 75, 200),
    slot.symbol(7, 'low', 10, 40, 125),
    slot.symbol(8, 'low', 10, 30, 100),
    slot.symbol(9, 'low', 5, 20, 75),
    slot.symbol(10, 'low', 5, 15, 50),
    slot.symbol(11, 'low', 5, 10, 40),
  ],
  local reel(index) = slot.strip(index, [
    [game.gem, 2],
    [game.wild, [2, 2, 2, 2, 2][index]],
    [game.wild, [0, 0, 1, 0, 0][index], 3],
    [3, 3],
    [4, 4],
    [5, 4],
    [6, 5],
    [7, 7],
    [8, 7],
    [9, 8],
    [10, 8],
    [11, 9],
  ]),
  strips: [reel(index) for index in std.range(0, 4)],

  enabled:: ['respin', 'gemWheels'],
  featureRules:: {
    respin: { kind: 'fixedRespins', id: 2, symbol: game.wild, respins: 3, fromReel: 1, frozen: true },
    // The wheels' sectors, from the one at the top of a wheel at rest and on round it: blue and red ones in line
    // bets, yellow ones a multiplier of what the others win.
    gemWheels: {
      kind: 'threePartWheels',
      id: 5,
      symbol: game.gem,
      targets: 12,
      picks: 5,
      blue: [10, 20, 15, 40, 10, 25, 15, 60, 10, 20, 15, 30, 10, 100, 15, 20, 10, 40, 15, 25],
      red: [15, 10, 30, 10, 20, 50, 10, 15, 25, 10, 80, 15, 10, 20, 30, 10, 15, 40, 10, 20],
      yellow: [1, 2, 1, 1, 3, 1, 2, 1, 1, 5, 1, 2, 1, 1, 3, 1, 2, 1, 1, 2],
    },
  },
}

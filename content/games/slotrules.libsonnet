// What the games' rules files have in common. A rules file is the one description of a game: the stand-in server plays
// from it, and the game's configuration, symbols and paytable pages are built from it.
{
  // A symbol's id is also its frame in the symbol clip. The client takes 2 for the wild in cascades and fixed respins.
  scatter:: 1,
  wild:: 2,
  bonus:: 3,

  // `pays` holds the prizes for 1 to 5 of a kind: times the line bet from the leftmost reel, or, for the roles
  // "scatter" and "bonus", times the total bet anywhere. The wild stands in for "high" and "low" symbols.
  // A symbol marked `isVariant::` is another look of a listed one, and stays out of the paytable.
  symbol(id, role, three=0, four=0, five=0):: { id: id, role: role, pays: [0, 0, three, four, five] },

  // The row (0 is the top) on each reel. A game takes as many from the front as it has lines.
  payLines(count):: [
    [1, 1, 1, 1, 1],
    [0, 0, 0, 0, 0],
    [2, 2, 2, 2, 2],
    [0, 1, 2, 1, 0],
    [2, 1, 0, 1, 2],
    [0, 0, 1, 2, 2],
    [2, 2, 1, 0, 0],
    [1, 0, 0, 0, 1],
    [1, 2, 2, 2, 1],
    [1, 0, 1, 2, 1],
    [1, 2, 1, 0, 1],
    [0, 1, 1, 1, 0],
    [2, 1, 1, 1, 2],
    [0, 1, 0, 1, 0],
    [2, 1, 2, 1, 2],
    [1, 1, 0, 1, 1],
    [1, 1, 2, 1, 1],
    [0, 0, 2, 0, 0],
    [2, 2, 0, 2, 2],
    [0, 2, 2, 2, 0],
    [2, 0, 0, 0, 2],
    [1, 0, 2, 0, 1],
    [1, 2, 0, 2, 1],
    [0, 2, 0, 2, 0],
    [2, 0, 2, 0, 2],
  ][:count],

  // One reel's strip, top to bottom. `runs` lists [symbol, how many runs] or [symbol, how many runs, run length];
  // each symbol's runs are spread evenly, from an offset that differs from reel to reel.
  strip(reel, runs)::
    local offset(symbol) = ((symbol * symbol * 37 + reel * symbol * 53 + reel * 11) % 97) / 97;
    local placed = [
      { at: (k + offset(run[0])) / run[1], symbols: std.repeat([run[0]], if std.length(run) > 2 then run[2] else 1) }
      for run in runs
      for k in std.range(0, run[1] - 1)
    ];
    std.flattenArrays([run.symbols for run in std.sort(placed, function(run) run.at)]),

  // The `featureRules` of a wheel that three of `symbol` start. Each prize is a variant of free spins: its bonus `id`,
  // its `spins`, and a `multiplier` or `wildReels`. `order` lists the prizes' ids as they lie on the wheel.
  freeSpinWheel(id, symbol, prizes, order)::
    local variants = { ['spins' + prize.id]: prize { kind: 'awardedSpins', wild: $.wild } for prize in prizes };
    variants { wheel: {
      kind: 'freeSpinWheel',
      id: id,
      symbol: symbol,
      sectors: [{ awards: 'spins' + prize, spins: variants['spins' + prize].spins } for prize in order],
    } },

  // The fields of every game. A game adds id, name, folder, symbols, lines, strips and featureRules.
  game:: {
    local game = self,
    reels: 5,
    rows: 3,
    // The player level that unlocks the game, and whether the lobby marks it as new.
    level: 1,
    isNew: false,
    config: game.folder + 'config',
    // Winning symbols vanish and the rest fall, until a board wins nothing.
    cascades: false,
    // Coins a line, each with the player level from which it is offered.
    bets: [
      { bet: bet[0], level: bet[1] }
      for bet in [[1, 1], [2, 1], [5, 1], [10, 1], [20, 1], [50, 2], [100, 4], [200, 7], [500, 10], [1000, 15]]
    ],
    defaultBet: 5,
    // Multiples of the total bet from which a win is celebrated.
    bigWins: { big: 10, extra: 20, mega: 35 },
    // Addresses below the game server, by the name of their attribute in the game's configuration.
    urls: {
      get_balance_url: '/game/balance',
      bets_url: '/game/%d/bets' % game.id,
      spin_url: '/game/%d/spin' % game.id,
      bonus_url: '/game/%d/bonus' % game.id,
      select_url: '/game/%d/select' % game.id,
      clear_features: '/game/%d/clear' % game.id,
    },

    // The names of the entries of `featureRules` that are switched on.
    enabled:: [],
    has(feature):: std.member(game.enabled, feature),
    // By name. `kind` picks the server's rule; `id` is the bonus id in the game's configuration.
    featureRules:: {},
    features: {
      [name]: game.featureRules[name] { enabled: game.has(name) }
      for name in std.objectFields(game.featureRules)
    },
  },
}

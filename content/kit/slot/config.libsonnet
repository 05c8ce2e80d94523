// The engine's configuration of a game.
// Fifth-degree curves: a wind-up that first pulls back, and an ending that overshoots and settles.
// Their lengths are chosen so that each meets the even run, half a cell a tick, at about its speed.
local WIND_UP = { a: 0, b: 0, c: 3, d: -2, e: 0 };
// It covers the whole distance and ends at rest; the more spring, the further it overshoots.
local settle(spring) = { a: 0, b: 0, c: spring, d: -2 * spring - 1, e: spring + 2 };
// A coin, drawn from the emoji font inside any text.
local COIN_SIGN = '🪙';

// `assets` lists the { url, count } of every movie that a phone loads with the game.
function(game, assets)
  local rules = game.rules, reels = std.range(0, rules.reels - 1);
  local scatter = game.params.scatter[0];
  local movers = {
    base: [['reels_motion'] + [
      [kind, { a1: 6000, a2: 40000, a3: 4000, v: 2100, fa1: 9000, fa2: 60000, fa3: 4000, fv: 2800 }]
      for kind in ['base', 'freespin']
    ]],
    bezier: [[
      'bezier_slot_mover',
      ['state', WIND_UP { name: 'Up', v: 10 }],
      ['state', { name: 'Moving', v: 2 }],
      ['state', settle(5.5) { name: 'End', v: 9 }],
    ]],
    sequence: [['sequence_mover'] + [
      [
        'set',
        { name: name },
        ['states', ['state', WIND_UP { name: 'up', t: 10 }], ['state', settle(3.5) { name: 'end', t: 11 }]],
        ['reels'] + [['reel', { reelId: reel, sequence: rules.strips[reel] }] for reel in reels],
      ]
      for name in ['regular', 'free_spin', 'gift_spin', 'respin']
    ]],
    downSymbol: [],
  };
  [
    'casino',
    // Every path in the configuration starts at the content folder, so that a game can borrow another's files.
    // The player's amounts are coins, not dollars: the engine puts this sign before them where it shows one.
    {
      base_path: '',
      base_fps: 30,
      animation_fps: 30,
      get_balance_url: rules.urls.get_balance_url,
      currency: COIN_SIGN,
    } + game.casino,
    ['slot_games', [
      'game',
      { id: rules.id },
      ['game_params', game.params],
      ['reel_symbols'] + [['reel', { symbols: strip }] for strip in rules.strips],
      ['reel_sounds'] + [['reel', ['sound', { src: 'ScatterStop' + reel, symbol: scatter }], ['sound', { src: 'ReelStop' }]] for reel in reels],
      ['scatter_stop', ['fire', { symbol: scatter, count: 1, reels: reels }]],
      ['bonus_games'] + [['game', bonus] for bonus in game.bonuses],
    ] + movers[game.mover] + game.elements + [['res_mobile'] + [['res', asset] for asset in assets]]],
    ['texts'] + [[group, game.texts[group]] for group in std.objectFields(game.texts)],
  ]

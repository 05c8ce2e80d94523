// The engine's configuration of a game.
// Fifth-degree curves: a wind-up that first pulls back, and an ending that overshoots and settles.
local WIND_UP = { a: 0, b: 0, c: 2.2, d: -1.2, e: 0 };
local SETTLE = { a: 0, b: 0, c: 2.7, d: -6.4, e: 4.7 };

// `assets` lists the { url, count } of every movie that a phone loads with the game.
function(game, assets)
  local rules = game.rules, reels = std.range(0, rules.reels - 1);
  local movers = {
    base: [['reels_motion'] + [
      [kind, { a1: 9000, a2: 60000, a3: 4000, v: 2100, fa1: 9000, fa2: 60000, fa3: 4000, fv: 2800 }]
      for kind in ['base', 'freespin']
    ]],
    bezier: [[
      'bezier_slot_mover',
      ['state', WIND_UP { name: 'Up', v: 8 }],
      ['state', { name: 'Moving', v: 2 }],
      ['state', SETTLE { name: 'End', v: 10 }],
    ]],
    sequence: [['sequence_mover'] + [
      [
        'set',
        { name: name },
        ['states', ['state', WIND_UP { name: 'up', t: 8 }], ['state', SETTLE { name: 'end', t: 10 }]],
        ['reels'] + [['reel', { reelId: reel, sequence: rules.strips[reel] }] for reel in reels],
      ]
      for name in ['regular', 'free_spin', 'gift_spin', 'respin']
    ]],
    downSymbol: [],
  };
  [
    'casino',
    // Every path in the configuration starts at the content folder, so that a game can borrow another's files.
    { base_path: '', base_fps: 30, animation_fps: 30, get_balance_url: rules.urls.get_balance_url } + game.casino,
    ['slot_games', [
      'game',
      { id: rules.id },
      ['game_params', game.params],
      ['reel_symbols'] + [['reel', { symbols: strip }] for strip in rules.strips],
      ['reel_sounds'] + [['reel', ['sound', { src: 'ScatterStop' + reel, symbol: 1 }], ['sound', { src: 'ReelStop' }]] for reel in reels],
      ['scatter_stop', ['fire', { symbol: 1, count: 1, reels: reels }]],
      ['bonus_games'] + [['game', bonus] for bonus in game.bonuses],
    ] + movers[game.mover] + game.elements + [['res_mobile'] + [['res', asset] for asset in assets]]],
    ['texts'] + [[group, game.texts[group]] for group in std.objectFields(game.texts)],
  ]

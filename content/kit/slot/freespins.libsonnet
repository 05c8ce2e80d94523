// Free spins, as things to add to a game. Every game has `gift`; `won` and `extra` need a "freeSpins" rule.
local kit = import '../kit.libsonnet';
local m = import 'metrics.libsonnet';
local sound = kit.sound;

local BAR = m.hud;
// Where the counter of the table lies under the machine.
local COUNTER = { x: m.centerX, y: m.bottom + 50 };

// It stands in for the HUD, in respins too.
local table(game) =
  local reading(heading, name, x, color) =
    [kit.at(kit.label(heading, 16, 260), x, -80)] + game.popups.amount(name, 280, 32, x, -40, color);
  [{ draw: [
    { rect: [0, -BAR.height, BAR.width, BAR.height], fill: [[0, game.tone.mid], [0.25, game.tone.dark], [1, game.tone.edge]] },
    { rect: [0, -BAR.height, BAR.width, 4], fill: kit.trim },
  ] }]
  + [kit.at(kit.emoji(game.mascot, 70), x, -48) for x in [84, BAR.width - 84]]
  + reading('WIN', 'SpinWin', 320, '#fff')
  + reading('TOTAL WIN', 'TxtWin', BAR.width - 320, kit.gold)
  + [
    kit.at(kit.slab(250, 86, kit.purple, 22), BAR.width / 2, -48),
    kit.named('freeSpinsLabel_txt', kit.caption('FREE SPINS', 19, 220), BAR.width / 2, -72),
    kit.named('TxtEnRot', kit.title('', 40, 236), BAR.width / 2, -36),
    kit.named('spinBlast', { frames: 22, children: [kit.burst(130, 14, 20) { from: 2, to: 21 }] }, BAR.width / 2, -40),
  ];

local results(game, title, rows) =
  local count = std.length(rows), top = -36 - 22 * count;
  game.popups.dialog(title, std.flattenArrays(kit.times(count, function(i)
    [kit.at(kit.label(rows[i][0], 20, 200, align='left'), -100, top - 36 + 44 * i)]
    + game.popups.amount(rows[i][1], 190, 22, 105, top - 36 + 44 * i))) + [
    kit.at(kit.caption('TOTAL WIN', 26, 300), 0, top + 44 * count - 22),
    kit.at(kit.coinPile(3, 13), -200, top + 44 * count + 36),
    kit.at(kit.coinPile(3, 13), 200, top + 44 * count + 36),
  ] + game.popups.amount('TxtWin', 320, 44, 0, top + 44 * count + 36, kit.gold) + [
    kit.named('BtnNext', kit.button('COLLECT', 240, 68), 0, top + 44 * count + 124),
  ], 300 + 50 * count);
local wonResults(game) = results(game, 'WELL PLAYED', [['Opening spin', 'TxtWinBaseGame'], ['Free spins', 'TxtWinBonusGame']]);

{
  // The spins that the lobby gives, and all that any run of free spins shows.
  gift: {
    local game = self,
    local popups = game.popups,
    local music = game.music,
    bonuses+: [{ id: 10, type: 'freeSpin' }],
    assets+: {
      FreeRotationTable: { children: table(game) },
      FreeRotationTableAbove: popups.banner('FREE SPINS'),
      FreeRotationBG: popups.mood(kit.purple) + popups.aura(kit.pink),
      FreeRotationRestore: popups.prompt('WELCOME BACK', 'Your free spins have been waiting for you.', 'btnContinue', 'CONTINUE'),
      GiftRotationStart: popups.prompt('A GIFT FOR YOU', 'These spins are free, and you keep all that they win.', 'btnStart', 'START'),
      GiftRotationResults: results(game, 'WELL PLAYED', []),
    },
    sounds+: {
      FreeSpinIntro: sound.win(music.root + 12, 9, sound.instruments.bell),
      FreeSpinAmbient: sound.music(music.root + 2, music.tempo + 28, music.minor, music.lead, seed=game.rules.id + 1),
      FreeSpinEnd: sound.fanfare(music.root + 2),
    },
  },

  // The results of a run that a spin has won, for a game that brings the rest itself.
  results:: wonResults,
  // The window before such a run.
  startWindow(game, title, picture, words):: game.popups.dialog(title, [kit.at(kit.pulse(picture), side * 170, -46) for side in [-1, 1]] + [
    kit.named('txtFreespinsCount', kit.title('', 112, 200), 0, -62),
    kit.at(kit.title('FREE SPINS', 42, 400), 0, 36),
    kit.at(kit.label(words, 20, 400), 0, 74),
    kit.named('btnStart', kit.button('START', 240, 68), 0, 134),
  ], 390),

  // Spins that scatters win.
  won: {
    local game = self,
    local popups = game.popups,
    local rule = game.rules.featureRules.freeSpins,
    local multiplier = std.get(rule, 'multiplier', 1),
    bonuses+: [{ id: rule.id, type: 'freeSpin' }],
    params+: { free_spin_count: rule.spins },
    ruleNotes+: [
      '3, 4 or 5 scatters win ' + rule.spins[0] + ', ' + rule.spins[1] + ' or ' + rule.spins[2] + ' free spins'
      + if multiplier > 1 then ', with all wins x' + multiplier + '.' else '.',
    ],
    assets+: {
      FreeRotationStart: $.startWindow(game, 'YOU HAVE WON', 'Symbol' + rule.symbol, if multiplier > 1 then 'Every win pays x' + multiplier else 'Good luck!'),
      FreeRotationResults: wonResults(game),
      // The server does not send the multiplier with a new run, so the art states it.
      [if multiplier > 1 then 'FreeRotationMultiplier']:
        popups.sign(124, [kit.at(kit.caption('ALL WINS', 19, 112), 0, -34), kit.at(kit.title('x' + multiplier, 62, 112), 0, 18)]),
    },
  },

  // What a variant of `awarded` spins brings: its multiplier, or its wild reels on a grid of `cell` pixels.
  badge(game, prize, cell)::
    local reels = game.rules.reels, rows = game.rules.rows;
    if 'multiplier' in prize then kit.title('x' + prize.multiplier, cell * 3.4, cell * 7, '#fff')
    else { draw: [{ rect: kit.box(cell * reels + 4, cell * rows + 4, 4), fill: '#05010fc0', stroke: ['#ffe9a0', 1.5] }] + kit.row(reels, cell, function(reel) {
      rect: kit.box(cell * 0.8, cell * rows - 2, 2),
      fill: if std.member(prize.wildReels, reel) then kit.gold else '#ffffff30',
    }) },

  // Spins that a bonus game awards: one variant for each "awardedSpins" rule.
  awarded: {
    local game = self,
    local popups = game.popups,
    local variants = [rule for rule in std.objectValues(game.rules.featureRules) if rule.kind == 'awardedSpins'],
    local heading(rule) = if 'multiplier' in rule then 'ALL WINS' else if std.length(rule.wildReels) > 1 then 'WILD REELS' else 'WILD REEL',
    // Whether they open with a pop-up that waits for the player.
    announcesAwardedSpins: true,
    // The strip of the sign that says what the spins bring: -1 left of the machine, 1 right of it.
    awardedSignSide: -1,
    bonuses+: [{ id: rule.id, type: 'freeSpin' } for rule in variants],
    assets+: { FreeRotationResults: wonResults(game) } + {
      ['FreeRotationMultiplier' + rule.id]:
        popups.sign(124, [kit.at(kit.caption(heading(rule), 17, 112), 0, -34), kit.at($.badge(game, rule, 18), 0, 16)], side=game.awardedSignSide)
      for rule in variants
    } + {
      ['FreeRotationStart' + rule.id]: popups.dialog('YOU HAVE WON', [
        kit.named('txtFreespinsCount', kit.title('', 112, 200), -115, -52),
        kit.at(kit.caption(if rule.spins > 1 then 'FREE SPINS' else 'FREE SPIN', 30, 220), -115, 26),
        kit.at($.badge(game, rule, 28), 115, -58),
        kit.at(kit.caption(heading(rule), 30, 220), 115, 26),
        kit.named('btnStart', kit.button('START', 240, 68), 0, 112),
      ], 350)
      for rule in variants
      if game.announcesAwardedSpins
    },
  },

  // Scatters inside the run add spins, which fly from them to the counter.
  extra: {
    local game = self,
    local rule = game.rules.featureRules.freeSpins,
    local landing = game.place([]),
    params+: { free_spin_in_free_spins_count: rule.extraSpins, freeSpinsInFreeSpins: true, symbol_to_add_freespin: rule.symbol },
    ruleNotes+: ['In free spins they add ' + rule.extraSpins[0] + ', ' + rule.extraSpins[1] + ' or ' + rule.extraSpins[2] + ' more.'],
    assets+: {
      CFreeRotationCollectFuture: [kit.named('targetPoint', [], COUNTER.x - landing.x, COUNTER.y - landing.y)],
      // As long as a flight, so that the last one has landed when the next spin starts.
      LampAnim: game.inCell({ frames: 48, children: [
        kit.glow(100),
        { use: 'Symbol' + rule.symbol, keys: [{ frame: 10, scale: 1.2, ease: 'backOut' }, { frame: 30, scale: 1 }] },
        { use: 'Burst', from: 2, to: 25 },
        kit.named('text', [kit.disc(40, kit.purple), kit.named('count', kit.title('', 40, 80), 0, 3)]) {
          scale: 0.1,
          keys: [{ frame: 10, scale: 1, ease: 'backOut' }],
        },
      ] }),
      CollectMoveAnimation: [game.place([kit.glow(48), kit.star(26)])],
    },
    sounds+: { freeSpinCollected: sound.chime([game.music.root + 19, game.music.root + 24, game.music.root + 31]) },
  },
}

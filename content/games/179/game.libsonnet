// Haskivo: the dragon's treasure vault in the mountains, where a cracked egg turns one treasure to gold.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;
local m = slot.metrics;

local TREASURES = {
  '2': ['👑', kit.yellow],
  '3': ['💍', kit.pink],
  '4': ['🏺', kit.orange],
  '5': ['🛡️', kit.blue],
  '6': ['⚔️', kit.red],
  '7': ['🗝️', kit.teal],
  '8': ['📜', kit.brown],
  '9': ['🕯️', kit.purple],
  '10': ['🪙', kit.green],
};

local PANEL = { x: m.width + 90, y: m.centerY };

local vault = slot.game + slot.bonus.host + {
  local game = self,
  rules: import 'rules.libsonnet',
  mascot: '🐲',
  tone: kit.tone('#ffe4a8', '#a8561c', '#5a2410', '#220a04'),
  accent: kit.orange,
  sky: ['#12061e', '#3a1430', '#8a3a22'],
  scenery: [
    scenery.sky([[0.12, '#12061e'], [0.45, '#3a1430'], [0.72, '#9a4a24']]),
    scenery.specks({ star: [4, 6, 2], fill: '#ffe9b0' }, 70),
    scenery.peaks(90, ['#d88a4a', '#6a2a18', '#2a0c08'], 150, 3),
    scenery.hills(170, ['#5a2a14', '#1a0804'], 34, 1),
  ] + scenery.props([['🐲', -505, -60, 140], ['💰', -500, 150, 110], ['🏰', 500, -120, 120], ['🔥', 470, 60, 70], ['💎', 520, 165, 80], ['🥚', -440, 200, 60]]),
  treasures:: TREASURES,
  symbols: {
    '1': slot.symbol.wild('🐲', kit.purple),
    '11': slot.symbol.bonus('🥚', kit.teal, 'Three or more anywhere crack the egg: it names an extra wild for 10 free spins.'),
  } + {
    [id]: (if std.parseInt(id) <= 5 then slot.symbol.picture else slot.symbol.plain)(TREASURES[id][0], TREASURES[id][1])
    for id in std.objectFields(TREASURES)
  } + {
    // The gold form that a named treasure takes through the free spins.
    ['' + (std.parseInt(id) + game.rules.goldOffset)]: slot.symbol.wild(TREASURES[id][0], kit.yellow, 'GOLD')
    for id in std.objectFields(TREASURES)
  },
  music+: { root: 57, tempo: 98, minor: true, lead: kit.sound.instruments.bell },
  paytablePages: 5,
  // The reels spin on their strips, so that the gold treasure spins past in the free spins.
  mover: 'sequence',
  // The egg sounds and flames as a scatter would; the gold forms are wild only in the server's free spins.
  params+: { wild: [game.rules.wild], scatter: [game.rules.egg] },
  ruleNotes+: ['In those free spins the named treasure turns to gold, and stands in for every symbol that pays on a line.'],

  assets+: {
    // Beside the reels on the web build only: the gold treasure and the spins left.
    HaskivoFeature: [
      kit.at(kit.panel(150, 210, game.tone, 18), PANEL.x, PANEL.y),
      kit.at(kit.caption('GOLD', 22, 130), PANEL.x, PANEL.y - 80),
      kit.named('goldSymbol', kit.frames([[]] + [
        kit.scaled('Symbol' + (id + game.rules.goldOffset), 0.8)
        for id in std.range(2, 10)
      ]), PANEL.x, PANEL.y),
      kit.named('txtFreespinsCount', kit.title('', 40, 120), PANEL.x, PANEL.y + 78),
    ],
    FreeRotationResults: slot.freeSpins.results(game),
  },
};

vault + (import 'changer.libsonnet')(vault)

// Dravoline: a northern sea under the aurora, where blue shells freeze into wilds for the whole of the free spins.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;
local m = slot.metrics;

local frost = kit.tone('#e4fbff', '#6fd0f0', '#1f6fa8', '#082a4a');

slot.game + slot.freeSpins.won + {
  local game = self,
  local rule = game.rules.featureRules.freeSpins,
  rules: import 'rules.libsonnet',
  mascot: '🐋',
  tone: kit.tone('#b8fff0', '#1fa0a8', '#0c4a66', '#041a2e'),
  accent: kit.teal,
  sky: ['#041a2e', '#0f4a5e', '#3fd0b0'],
  scenery: [
    scenery.sky([[0.1, '#041a2e'], [0.35, '#0f3f6e'], [0.55, '#2fb8a0'], [0.75, '#0a3050']]),
    scenery.specks({ star: [5, 7, 3], fill: '#eafff8' }, 70),
    scenery.peaks(170, ['#dff6ff', '#4f8fb0'], 90),
    scenery.hills(210, ['#1f6f90', '#06243a'], 26, 1),
  ] + scenery.props([['🐋', -480, -150, 120], ['🧊', -520, 40, 80], ['⚓', -495, 160, 110], ['🐧', 500, 150, 110], ['🌌', 500, -150, 90], ['🐚', 525, 30, 70]]),
  symbols: {
    '1': slot.symbol.wild(game.mascot, kit.blue),
    '2': slot.symbol.scatter('🦀', kit.red, 'Pays anywhere on the reels.'),
    '3': slot.symbol.scatter('🐚', kit.blue, 'Three or more anywhere win free spins. Every blue shell freezes into a wild until they end.'),
    '4': slot.symbol.picture('🦑', kit.purple),
    '5': slot.symbol.picture('🐙', kit.red),
    '6': slot.symbol.picture('🐠', kit.yellow),
    '7': slot.symbol.picture('🐧', kit.teal),
    '8': slot.symbol.letter('A', kit.red),
    '9': slot.symbol.letter('K', kit.blue),
    '10': slot.symbol.letter('Q', kit.purple),
    '11': slot.symbol.letter('J', kit.green),
    '14': slot.symbol.wild('🐚', frost, 'FROZEN'),
  },
  music+: { root: 64, tempo: 92, minor: true, lead: kit.sound.instruments.bell },
  paytablePages: 4,
  ruleNotes+: ['In the free spins every blue shell that lands freezes into a wild and stays until they end.'],

  mover: 'sequence',
  assets+: {
    FreespinsDravolineFeature: [],
    // The shell turns to ice: a flash, frost closing in, and the frozen wild beneath.
    ScatterToWild: game.inCell({ frames: 18, children: [
      { use: 'Symbol3', keys: [{ frame: 1, alpha: 1 }, { frame: 9, alpha: 0 }] },
      { use: 'Symbol14', alpha: 0, keys: [{ frame: 6, alpha: 0, scale: 1.3 }, { frame: 14, alpha: 1, scale: 1, ease: 'backOut' }] },
      kit.glow(90, '#e4fbff') { keys: [{ frame: 1, alpha: 0 }, { frame: 8, alpha: 1 }, { frame: 16, alpha: 0 }] },
      kit.burst(80) { from: 4, to: 18 },
    ] }),
    // It covers its cell while the reel turns beneath it: the ice fills the whole cell, so that no tile passing
    // beneath shows at its edges.
    WildFreezed: game.inCell({ frames: 36, children: [
      { rect: kit.box(m.cell.width - 2, m.cell.height - 2, 10), fill: { radial: [frost.light, frost.mid, frost.dark], radius: 0.8 }, stroke: [kit.trim, 3] },
      { use: 'Symbol14' },
      kit.at(kit.sparkle(16), 44, -40) { keys: [{ frame: 1, alpha: 0 }, { frame: 10, alpha: 1 }, { frame: 20, alpha: 0 }] },
      kit.at(kit.sparkle(12), -46, 30) { keys: [{ frame: 14, alpha: 0 }, { frame: 24, alpha: 1 }, { frame: 34, alpha: 0 }] },
    ] }),
    // Beside the reels once the shells have frozen, until the first free spin.
    popupCollect: game.popups.sign(150, [
      kit.at(kit.caption('FREE', 22, 112), 0, -46),
      kit.at(kit.caption('SPINS', 22, 112), 0, -20),
      kit.named('txtFreeSpinCount', kit.title('', 52, 100), 0, 28),
    ]),
  },
  counts+: { ScatterToWild: 15, WildFreezed: 15 },
  sounds+: { featureToWild: kit.sound.chime([84, 88, 91, 96]), wildReelCollected: kit.sound.sparkle(76) },
}

// Kastiloo's colours: when the castles open the gates, the dragon's fire lights the wizards of the second, third and
// fourth reels in the colours of fire, forest and sea. In the free spins a colour wild on the last reel sends its
// colour across to the reel that it owns, which turns wild in that colour. The moon hangs behind the reels meanwhile.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

local COLOURS = [
  { emoji: '🔥', tone: kit.red },
  { emoji: '🍀', tone: kit.green },
  { emoji: '💧', tone: kit.blue },
];
local TRANSFORM_FRAMES = 16;
// The intro: each colour's flash comes on its label, and the glow fades after the last.
local INTRO = { frames: 50, transforms: [10, 18, 26] };
local BEAM_FRAMES = 20;
local BEAM_SOUND = 8;

{
  local game = self,
  local rules = game.rules,
  local lastReel = rules.reels - 1,

  // A colour flares up over a wizard and leaves its wild behind.
  local transform(i) = game.inCell({ frames: TRANSFORM_FRAMES, children: [
    kit.glow(90, COLOURS[i].tone.light) { keys: [{ frame: 1, alpha: 0, scale: 0.4 }, { frame: 6, alpha: 1, scale: 1.2 }, { frame: TRANSFORM_FRAMES, alpha: 0.2, scale: 1 }] },
    kit.burst(86, 10, TRANSFORM_FRAMES - 2) { from: 2, to: TRANSFORM_FRAMES - 1 },
    kit.group(game.symbols['' + rules.colours[i]].art)
    { alpha: 0, scale: 0.4, keys: [{ frame: 4, alpha: 0, scale: 0.4 }, { frame: 12, alpha: 1, scale: 1, ease: 'backOut' }] },
  ] }),

  // From a colour wild on the last reel, a beam of its colour runs to its reel and floods it.
  local beam(colourIndex, row) =
    local colour = COLOURS[colourIndex];
    local reach = (lastReel - colourIndex - 1) * m.cell.width;
    game.inCell({
      frames: BEAM_FRAMES,
      labels: { sound: BEAM_SOUND },
      children: [
        kit.glow(80, colour.tone.light) { keys: [{ frame: 1, alpha: 0.4, scale: 0.8 }, { frame: 6, alpha: 1, scale: 1.25 }, { frame: BEAM_FRAMES, alpha: 0, scale: 1 }] },
        kit.group({ rect: [-reach, -10, reach, 20, 10], fill: { linear: [colour.tone.light + '00', colour.tone.light, '#ffffff'], angle: 0 } })
        { scaleX: 0, keys: [{ frame: 4, scaleX: 0 }, { frame: BEAM_SOUND, scaleX: 1, ease: 'quadOut' }, { frame: BEAM_FRAMES, alpha: 0 }] },
        kit.at(kit.burst(100, 12, 12), -reach, (1 - row) * m.cell.height) { from: BEAM_SOUND, to: BEAM_SOUND + 11 },
        kit.at(kit.glow(120, colour.tone.light), -reach, (1 - row) * m.cell.height)
        { from: BEAM_SOUND, alpha: 0, keys: [{ frame: BEAM_SOUND, alpha: 0 }, { frame: BEAM_SOUND + 4, alpha: 0.9 }, { frame: BEAM_FRAMES, alpha: 0 }] },
      ],
    }),

  symbols+: { ['' + rules.colours[i]]: slot.symbol.wild(COLOURS[i].emoji, COLOURS[i].tone) for i in std.range(0, 2) },
  ruleNotes+: ['In the free spins a colour wild on the last reel turns its own reel wild: fire the second, forest the third and sea the fourth.'],
  sounds+: {
    addFlash: kit.sound.ding(88),
    featureAnim: kit.sound.whoosh(),
    featureAnimAdditional: kit.sound.sparkle(game.music.root + 19),
  },
  assets+: {
    KastilooWild2Feature: [],
    // Behind the reels: the dragon's fire rises around the machine as the wizards take their colours.
    mcFeatureIntroAnimation: {
      frames: INTRO.frames,
      labels: [['transform' + i, INTRO.transforms[i]] for i in std.range(0, 2)],
      children: [
        kit.at(kit.rays(640, '#ffb347', 20), m.centerX, m.centerY) { alpha: 0, keys: [{ frame: 1, alpha: 0 }, { frame: 8, alpha: 0.9 }, { frame: 30, rotation: 30 }, { frame: INTRO.frames, alpha: 0, rotation: 50 }] },
        kit.at(kit.glow(520, '#ff7a2e'), m.centerX, m.centerY) { alpha: 0, keys: [{ frame: 1, alpha: 0 }, { frame: 10, alpha: 1 }, { frame: INTRO.frames, alpha: 0 }] },
      ],
    },
    // The moon over the pond, behind the reels for the whole run.
    mcFeatureBackground: [
      kit.at({ rect: kit.box(m.window.width, m.window.height, 16), fill: { radial: ['#6d5bd8', '#2b2a8c', '#0c0a36'], center: [0.5, 0.35], radius: 0.75 } }, m.centerX, m.centerY),
      kit.at(kit.glow(170, '#e8ecff'), m.centerX, m.window.y + 110) { alpha: 0.7 },
      kit.at({ draw: kit.times(18, function(i) { circle: 2 + i % 3, x: (i * 131) % 700 - 350, y: (i * 71) % 380 - 190, fill: '#ffffffb0' }) }, m.centerX, m.centerY),
    ],
  } + {
    ['mcTransform' + i]: transform(i)
    for i in std.range(0, 2)
  } + {
    ['mcFeatureSymbol_' + colour + row]: beam(colour, row)
    for colour in std.range(0, 2)
    for row in std.range(0, rules.rows - 1)
  },
  counts+: { ['mcFeatureSymbol_' + colour + row]: 2 for colour in std.range(0, 2) for row in std.range(0, rules.rows - 1) },
}

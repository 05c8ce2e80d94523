// The tall wild that stands over a whole reel in the free spins whose variant names wild reels: Oblunde's, which
// grows over the reel first, and Mirrowell's, which shimmers the whole run. Mirrowell imports it too.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

local WIDTH = m.cell.width - 4;
local FRAMES_GROWING = 18;
local FRAMES_SHIMMER = 40;

local height(game) = game.rules.rows * m.cell.height - 4;

local column(game, tone, character) = [
  { rect: kit.box(WIDTH, height(game), 16), fill: { linear: [tone.light, tone.mid, tone.dark], angle: 90 }, stroke: [kit.trim, 5] },
  { rect: kit.box(WIDTH - 16, height(game) - 16, 10), stroke: [[tone.light + 'a0', tone.light + '10'], 2] },
  kit.at(kit.group(kit.emoji(character, 110)), 0, -40),
  kit.at([kit.slab(136, 40, kit.red, 12), kit.at(kit.title('WILD', 30, 140), 0, 2)], 0, 70),
];

local shimmer(game) = { frames: FRAMES_SHIMMER, children: [
  kit.at(kit.rays(90, '#ffffff'), 0, -40) { alpha: 0.25, keys: [{ frame: FRAMES_SHIMMER / 2, alpha: 0.7 }, { frame: FRAMES_SHIMMER, alpha: 0.25 }] },
  kit.at(kit.sparkle(16), -46, -height(game) / 2 + 30) { keys: [{ frame: FRAMES_SHIMMER / 2, y: height(game) / 2 - 40 }, { frame: FRAMES_SHIMMER, y: -height(game) / 2 + 30 }] },
] };

{
  // The cover, growing down from the reel's top, and the one that stands once it has grown.
  growing(game, tone, character):: game.inReel({ frames: FRAMES_GROWING, children: [
    kit.group(column(game, tone, character)) { scaleY: 0.08, alpha: 0.4, keys: [{ frame: FRAMES_GROWING - 4, scaleY: 1.06, alpha: 1, ease: 'quadOut' }, { frame: FRAMES_GROWING, scaleY: 1, ease: 'quadIn' }] },
    kit.burst(120) { from: FRAMES_GROWING - 6 },
  ] }),
  standing(game, tone, character):: game.inReel({ frames: FRAMES_SHIMMER, children: column(game, tone, character) + [shimmer(game)] }),

  // The three cells of a tall wild as symbols, for the reels that keep it once its cover has gone.
  parts(tone, character):: {
    local part(art) = { art: { children: [{ rect: kit.box(m.cell.width - 8, m.cell.height - 4, 12), fill: { linear: [tone.light, tone.mid, tone.dark], angle: 90 }, stroke: [kit.trim, 4] }] + art }, tone: tone, note: 'The tall wild that a wild reel leaves behind.' },
    top: part([kit.at(kit.sparkle(22), 0, 0)]),
    middle: part([kit.emoji(character, 100)]),
    bottom: part([kit.slab(136, 40, kit.red, 12), kit.at(kit.title('WILD', 30, 140), 0, 2)]),
  },
}

// The start-up screen, drawn about its centre. Code runs it from its first frame to its last, which fills the bar.
local kit = import 'kit/kit.libsonnet';

local FRAMES = 100;
local BAR = 420;
local at(art, x, y) = { children: [art], x: x, y: y };
local reel(symbol, x, frames) = at(kit.bob(kit.tile(symbol, kit.purple, 104), 8, frames), x, 42);

local bar = { rect: [0, -8, BAR, 16, 8], fill: kit.gold, x: -BAR / 2, y: 176 };

{
  'art/boot.movie': {
    size: [1016, 570],
    exports: {
      PreloaderGraphic: {
        frames: FRAMES,
        children: [
          // Screens of other proportions show more than the design's area.
          kit.shade(4000, 3000, kit.night.edge),
          kit.backdrop(kit.night, 1400, 800),
          at(kit.glow(260), 0, -90),
          at(kit.script('Zembrio', 124, 700), 0, -150),
          at(kit.title('CASINO', 40, 400, kit.silver), 0, -56),
          reel('🍒', -124, 44),
          reel('💎', 0, 52),
          reel('🔔', 124, 60),
          at(kit.well(BAR + 14, 30, radius=15), 0, 176),
          bar { scaleX: 0.03, keys: [{ frame: FRAMES, scaleX: 1 }] },
        ],
      },
    },
  },
}

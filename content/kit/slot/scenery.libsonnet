// Pieces of a game's landscape, about the middle of the screen. Beside the machine, x from 400 to 580 shows on either
// side; the pieces reach further so that they fill a screen of any shape.
local kit = import '../kit.libsonnet';

local WIDTH = 1800;
local HEIGHT = 1000;

{
  sky(colors):: { rect: kit.box(WIDTH, HEIGHT), fill: colors },
  // Rolling ground from about `y` down.
  hills(y, colors, height=40, seed=0):: {
    path: ['M', -WIDTH / 2, HEIGHT / 2, 'V', y]
          + kit.times(9, function(i)
            local x = -WIDTH / 2 + i * 200;
            ['Q', x + 100, y + (if ((i + seed) & 1) > 0 then 1 else -1) * height * (0.6 + kit.noise(i, seed)), x + 200, y])
          + ['V', HEIGHT / 2, 'Z'],
    fill: colors,
  },
  peaks(y, colors, height=140, seed=0):: {
    polygon: [-WIDTH / 2, HEIGHT / 2]
             + [n for i in std.range(0, 20) for n in [-WIDTH / 2 + i * 90, y - height * ((i & 1) * 0.6 + 0.4 * kit.noise(i, seed))]]
             + [WIDTH / 2, HEIGHT / 2],
    fill: colors,
  },
  // A sun or a moon.
  orb(x, y, radius, color):: { draw: [kit.glow(radius * 3.4, color), { circle: radius, fill: { radial: ['#fff', '#fff', color] } }], x: x, y: y },
  // Stars, bubbles or sprinkles: copies of a shape in many sizes.
  specks(shape, count=90):: { draw: kit.times(count, function(i) shape {
    x: (kit.noise(i, 11) - 0.5) * 1240,
    y: (kit.noise(i, 12) - 0.5) * 640,
    scale: 0.3 + kit.noise(i, 13),
    alpha: 0.3 + 0.7 * kit.noise(i, 14),
  }) },
  // Each prop is [emoji, x, y, size].
  props(props):: [kit.at(kit.emoji(prop[0], prop[3]), prop[1], prop[2]) for prop in props],
}

// Tobbrick's iced ring doughnut, drawn in shapes as the bear is, so that it stays sharp on the large tile of the lobby
// and in the game at any size. It is drawn 100 across, centred on its origin.
local EDGE = '#5a2a0a';
// A closed ring of POINTS points about the origin, its radius waved by WAVE over WAVES crests.
local ring(radius, wave=0, waves=9, points=72) = ['M', radius + wave, 0] + std.flattenArrays([
  local angle = 2 * 3.141592653589793 * i / points;
  local r = radius + wave * std.cos(waves * angle);
  ['L', r * std.cos(angle), r * std.sin(angle)]
  for i in std.range(1, points - 1)
]) + ['Z'];
local sprinkle(x, y, angle, color) = {
  local dx = 4.5 * std.cos(angle),
  local dy = 4.5 * std.sin(angle),
  path: ['M', x - dx, y - dy, 'L', x + dx, y + dy],
  stroke: [color, 3.4],
};

{ draw: [
  { path: ring(47) + ring(15), evenOdd: true, fill: { radial: ['#ffdca0', '#e09a52', '#a5602a'], center: [0.4, 0.3], radius: 0.9 }, stroke: [EDGE, 2.2] },
  { path: ring(38, 3.5) + ring(19, 1.5, 7), evenOdd: true, fill: { radial: ['#ffe0f2', '#ff72bd', '#cf3587'], center: [0.38, 0.3], radius: 0.95 }, stroke: ['#8a1456', 1.6] },
  sprinkle(-22, -20, 0.6, '#fff6a0'),
  sprinkle(6, -31, -0.3, '#8ff0ff'),
  sprinkle(26, -14, 1.2, '#ffffff'),
  sprinkle(29, 12, 0.2, '#fff6a0'),
  sprinkle(12, 28, -0.9, '#8ff0ff'),
  sprinkle(-14, 29, 0.4, '#ffffff'),
  sprinkle(-30, 6, 1.4, '#b6ff8a'),
  sprinkle(-8, -26, 2.0, '#b6ff8a'),
  { ellipse: [-17, -24, 10, 4.5], fill: '#ffffffa0' },
] }

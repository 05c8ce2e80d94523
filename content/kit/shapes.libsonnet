// Still art: panels, ornaments and icons.
local layout = import 'layout.libsonnet';
local palette = import 'palette.libsonnet';
local text = import 'text.libsonnet';
local box = layout.box;

// Outlines about 40 pixels across; those with a `line` width are stroked and the others filled.
local icons = {
  close: { path: 'M-12 -12L12 12M12 -12L-12 12', line: 8 },
  plus: { path: 'M-14 0H14M0 -14V14', line: 8 },
  minus: { path: 'M-14 0H14', line: 8 },
  check: { path: 'M-14 1L-4 11L15 -11', line: 8 },
  left: { path: 'M6 -15L-9 0L6 15', line: 8 },
  right: { path: 'M-6 -15L9 0L-6 15', line: 8 },
  up: { path: 'M-15 6L0 -9L15 6', line: 8 },
  down: { path: 'M-15 -6L0 9L15 -6', line: 8 },
  menu: { path: 'M-15 -12H15M-15 0H15M-15 12H15', line: 6 },
  info: { path: 'M0 -15V-14.9M0 -2V15', line: 8 },
  download: { path: 'M0 -16V6M-10 -3L0 7L10 -3M-15 17H15', line: 6 },
  repeat: { path: 'M14 5A15 15 0 1 1 12 -9M15 -18V-7H4', line: 6 },
  play: { polygon: [-11, -17, 18, 0, -11, 17] },
  stop: { rect: [-14, -14, 28, 28, 4] },
  star: { star: [5, 21, 9] },
  bolt: { polygon: [5, -21, -13, 4, -2, 4, -5, 21, 13, -5, 2, -5] },
  home: { polygon: [0, -19, 20, 0, 14, 0, 14, 17, 5, 17, 5, 5, -5, 5, -5, 17, -14, 17, -14, 0, -20, 0] },
  lock: { path: 'M-15 -3H-11V-9A11 11 0 0 1 11 -9V-3H15V19H-15ZM-6 -3H6V-9A6 6 0 0 0 -6 -9Z', evenOdd: true },
  sound: { path: 'M-19 -7H-10L2 -17V17L-10 7H-19ZM7 -8Q15 0 7 8ZM10 -17Q31 0 10 17Q22 0 10 -17Z' },
  gear: {
    path: [
      [if i > 0 then 'L' else 'M', radius * std.cos(i * 0.19635), radius * std.sin(i * 0.19635)]
      for i in std.range(0, 31)
      for radius in [if (i & 2) > 0 then 14 else 20]
    ] + ['ZM6 0A6 6 0 1 0 -6 0A6 6 0 1 0 6 0Z'],
    evenOdd: true,
  },
};

{
  // A gold-trimmed board.
  panel(width, height, tone=palette.night, radius=22, trim=6):: { draw: [
    { rect: box(width, height, radius), fill: '#00000060', y: 5 },
    { rect: box(width, height, radius), fill: palette.trim, stroke: [palette.ink, 1.5] },
    {
      rect: box(width - 2 * trim, height - 2 * trim, radius - trim),
      fill: { radial: [tone.mid, tone.dark, tone.edge], center: [0.5, 0.2], radius: 1.1 },
      stroke: [palette.ink, 1.5],
    },
    { rect: box(width - 2 * trim - 6, height - 2 * trim - 6, radius - trim - 3), stroke: [[tone.light + '90', tone.light + '10'], 1.5] },
  ] },
  // A dark recess for a number or a list.
  well(width, height, tone=palette.night, radius=12):: {
    rect: box(width, height, radius),
    fill: ['#000000e0', tone.edge + 'e0', tone.dark + 'e0'],
    stroke: [[tone.edge, tone.light + 'c0'], 2],
  },
  // A glossy slab with a gold rim: the face of a button, a tab or a tile.
  slab(width, height, tone=palette.green, radius=16):: { draw: [
    { rect: box(width, height, radius), fill: '#00000070', y: 3 },
    { rect: box(width, height, radius), fill: palette.trim, stroke: [palette.ink, 1] },
    { rect: box(width - 7, height - 7, radius - 3), fill: [[0, tone.light], [0.45, tone.mid], [1, tone.dark]], stroke: [tone.edge, 1.5] },
    { rect: box(width - 16, height * 0.4, radius - 7), fill: palette.gloss, y: 6 - height * 0.3 },
  ] },
  // The same, round.
  disc(radius, tone=palette.green):: { draw: [
    { circle: radius, fill: '#00000070', y: 3 },
    { circle: radius, fill: palette.trim, stroke: [palette.ink, 1] },
    { circle: radius * 0.93 - 2, fill: { radial: [tone.light, tone.mid, tone.dark], center: [0.5, 0.25], radius: 0.8 }, stroke: [tone.edge, 1.5] },
    { ellipse: [0, -radius * 0.42, radius * 0.58, radius * 0.36], fill: ['#ffffff70', '#ffffff00'] },
  ] },
  // A banner with folded tails, for a title.
  ribbon(width, height=70, tone=palette.red)::
    local x = width / 2, y = height / 2, drop = height / 5;
    { draw: [
      {
        polygon: [x - y, drop - y, x + y * 1.6, drop - y, x + y * 0.9, drop, x + y * 1.6, y + drop, x - y, y + drop],
        fill: [tone.mid, tone.edge],
        stroke: [palette.trim, 3],
        scaleX: side,
      }
      for side in [-1, 1]
    ] + $.slab(width, height, tone, 10).draw },
  // A panel with its title on a ribbon. The children are "bg" and the text "titleTf"; add the rest with `children+:`.
  window(width, height, title='', tone=palette.night, ribbonTone=palette.red):: { children: [
    $.panel(width, height, tone, 28, 8) { name: 'bg' },
    $.ribbon(width * 0.62, 68, ribbonTone) { y: 6 - height / 2 },
    layout.named('titleTf', text.title(title, 36, width * 0.58), 0, 8 - height / 2),
  ] },
  shade(width=1280, height=720, color='#05010fb8'):: { rect: box(width, height), fill: color },
  // A deep background with beams and out-of-focus lights.
  backdrop(tone=palette.night, width=1280, height=720):: { draw: [
    { rect: box(width, height), fill: { radial: [tone.mid, tone.dark, tone.edge], center: [0.5, 0.35], radius: 0.85 } },
  ] + layout.times(7, function(i) {
    local top = (i - 3) * width * 0.04,
    local foot = (i - 3) * width * 0.15,
    polygon: [top - 8, -height / 2, top + 8, -height / 2, foot + width * 0.04, height / 2, foot - width * 0.04, height / 2],
    fill: [tone.light + '30', tone.light + '00'],
  }) + layout.times(28, function(i) {
    circle: [(layout.noise(i, 1) - 0.5) * width * 0.9, (layout.noise(i, 2) - 0.5) * height * 0.85, height * (0.01 + 0.05 * layout.noise(i, 3))],
    fill: { radial: [[0, tone.light + '38'], [0.7, tone.light + '24'], [1, tone.light + '00']] },
  }) },

  // A soft light. The colour is "#rrggbb".
  glow(radius, color='#ffe27a'):: { circle: radius, fill: { radial: [[0, color + 'e0'], [0.45, color + '70'], [1, color + '00']] } },
  rays(radius, color='#ffe27a', count=14):: {
    path: layout.times(count, function(i)
      local from = 6.283185 * i / count, to = from + 3.141593 / count;
      ['M0 0L', radius * std.cos(from), radius * std.sin(from), radius * std.cos(to), radius * std.sin(to), 'Z']),
    fill: { radial: [color + 'e0', color + '60', color + '00'] },
  },
  sparkle(radius=14, color='#ffffff'):: { draw: [$.glow(radius * 0.7, color), { star: [4, radius, radius * 0.16], fill: color }] },
  star(radius=24, tone=palette.yellow):: { star: [5, radius, radius * 0.48], fill: [tone.light, tone.mid, tone.dark], stroke: [tone.edge, radius / 12] },
  coin(radius=24):: { draw: [
    { circle: radius, fill: palette.gold, stroke: ['#7a4a00', radius / 12] },
    { circle: radius * 0.74, fill: ['#d98a0b', '#ffdf66'], stroke: ['#fff3b0', radius / 18] },
    { star: [5, radius * 0.56, radius * 0.25], fill: ['#fffbe0', '#ffd23c'], stroke: ['#b06e05', radius / 18] },
  ] },
  // A heap of coins, `rows` high.
  coinPile(rows=3, radius=24):: { children: [
    layout.at(layout.shared($.coin(radius)), (i - row / 2) * radius * 1.35, (row - (rows - 1) / 2) * radius * 0.8)
    for row in std.range(0, rows - 1)
    for i in std.range(0, row)
  ] },
  gem(radius=40, tone=palette.red):: { draw: [facet { scale: radius / 40 } for facet in [
    { polygon: [-22, -30, 22, -30, 40, -8, 0, 38, -40, -8], fill: [tone.mid, tone.dark], stroke: [tone.edge, 3] },
    { polygon: [-22, -30, 22, -30, 40, -8, -40, -8], fill: [tone.light, tone.mid] },
    { polygon: [-16, -8, 16, -8, 0, 38], fill: [tone.light, tone.mid] },
    { polygon: [0, -30, 16, -8, -16, -8], fill: '#ffffff90' },
    { polygon: [-22, -30, -16, -8, -40, -8], fill: '#ffffff50' },
    { polygon: [22, -30, 16, -8, 40, -8], fill: tone.dark + '70' },
  ]] },
  // One of the names in `icons` above.
  icon(name, size=40, color='#fff', outline='#00000080')::
    local icon = icons[name], outlineOnly = icon { line:: null, scale: size / 40 };
    { draw:
      if 'line' in icon then [outlineOnly { stroke: [outline, icon.line + 4] }, outlineOnly { stroke: [color, icon.line] }]
      else [outlineOnly { stroke: [outline, 4] }, outlineOnly { fill: color }] },
  iconNames:: std.objectFields(icons),
  // A playing-card letter or another short word as a reel symbol.
  letter(value, tone=palette.red, size=96)::
    local layer(color, outline, y) =
      text.title(value, size, size * 1.4, color) { outline: outline, box: [size * 1.4, size * 1.1], y: y - size * 0.55 };
    { children: [
      layer(palette.ink, [palette.ink, size / 11], size * 0.08),
      layer([tone.light, tone.mid, tone.dark], ['#ffe9a0', size / 28], size * 0.06),
    ] },
  // A picture on a gold-rimmed tile.
  tile(character, tone=palette.blue, size=120):: { children: [
    { draw: $.panel(size, size, tone, size / 7, size / 26).draw + [$.glow(size * 0.44, tone.light)] },
    text.emoji(character, size * 0.76),
  ] },
}

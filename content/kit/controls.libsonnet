// Things to press: buttons, toggles, pick boards and wheels.
local layout = import 'layout.libsonnet';
local motion = import 'motion.libsonnet';
local palette = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local text = import 'text.libsonnet';

local looks = {
  up: {},
  over: { brightness: 0.15 },
  down: { brightness: -0.15, y: 2 },
  dis: { filters: [{ adjust: { saturation: 0, brightness: 0.75 } }] },
};
local look(art, state) = layout.shared(layout.group(art)) + looks[state];

{
  // The art as it looks in the state 'up', 'over', 'down' or 'dis'.
  look:: look,
  // Any art as a button that lights and sinks by itself.
  pressable(art):: { button: { [state]: look(art, state) for state in ['up', 'over', 'down'] } },
  buttonFace(caption, width=200, height=64, tone=palette.green, size=height * 0.44)::
    [shapes.slab(width, height, tone, height * 0.3), layout.at(text.caption(caption, size, width - 12, tone.edge), 0, size * 0.06)],
  iconFace(icon, radius=30, tone=palette.blue):: [shapes.disc(radius, tone), shapes.icon(icon, radius, outline=tone.edge)],
  button(caption, width=200, height=64, tone=palette.green):: $.pressable($.buttonFace(caption, width, height, tone)),
  iconButton(icon, radius=30, tone=palette.blue):: $.pressable($.iconFace(icon, radius, tone)),
  closeButton(radius=28):: $.iconButton('close', radius, palette.red),

  // A button that code drives: a stopped frame for each of the up, over, down and disabled looks, under as many of
  // `labels` as are given. `front` (a caption field, say) exists on all of them.
  stateButton(art, front=[], labels=['up', 'over', 'down', 'disabled'])::
    local states = ['up', 'over', 'down', 'dis'], count = std.length(labels);
    {
      labels: layout.times(count, function(i) [labels[i], i + 1]),
      stop: true,
      children: layout.times(count, function(i) look(art, states[i]) { during: i + 1 }) + front,
    },
  // A clip with the labels "upOn", "overOn", "downOn", "disOn" and the same four with "Off".
  toggle(on, off, children=[]):: motion.states([
    [state + side[0], look(side[1], state)]
    for side in [['Off', off], ['On', on]]
    for state in ['up', 'over', 'down', 'dis']
  ], children),
  switchFace(isOn, width=96, height=44):: [
    shapes.slab(width, height, if isOn then palette.green else palette.night, height / 2),
    shapes.disc(height / 2 - 2, if isOn then palette.yellow else palette.grey) { x: (if isOn then 1 else -1) * (width - height) / 2 },
  ],

  // Something to pick. It rests on "idle" and "over", opens from "open" to "opened" and shows what was passed over on
  // "missed". `prize` (a clip or a text, with a name) exists on every frame, so code can fill it at any time.
  pickItem(cover, prize, labels=['idle', 'over', 'open', 'opened', 'missed']):: {
    frames: 21,
    labels: layout.times(5, function(i) [labels[i], [1, 2, 3, 20, 21][i]]),
    stop: [1, 2, 20, 21],
    children: [
      shapes.glow(90) { from: 2, to: 20 },
      layout.group(cover) { keys: [
        { frame: 2, scale: 1.06 },
        { frame: 8, scale: 1.25, ease: 'quadOut' },
        { frame: 14, scale: 0.9, alpha: 0.25 },
      ] },
      motion.burst(110, 10, 14) { from: 6, to: 19 },
      layout.node(prize) { alpha: 0, keys: [{ frame: 8 }, { frame: 16, alpha: 1 }, { frame: 20 }, { frame: 21, alpha: 0.5 }] },
    ],
  },
  // Copies of `item` in rows, named prefix + number.
  pickBoard(item, count, columns, stepX=170, stepY=160, prefix='item', first=1)::
    layout.grid(count, columns, stepX, stepY, function(i) layout.shared(item) { name: prefix + (first + i) }),

  // The turning part of a wheel. Sector 0 is centred at the top and the rest follow clockwise. A sector is a text, or
  // a node that is drawn upright at the top.
  wheel(sectors, radius=240, tones=[palette.red, palette.blue, palette.orange, palette.purple, palette.green, palette.pink])::
    local count = std.length(sectors), step = 360 / count;
    local face(sector) =
      if std.isObject(sector) || std.isArray(sector) then layout.at(sector, 0, -radius * 0.7)
      else layout.group(text.caption(sector, radius / 7, radius * 0.66)) { y: -radius * 0.62, rotation: -90 };
    { children: [{ draw: layout.times(count, function(i) {
      local tone = tones[i % std.length(tones)],
      wedge: [0, radius, -step / 2, step / 2],
      rotation: i * step,
      fill: [tone.light, tone.mid, tone.dark],
      stroke: ['#ffe9a0', 3],
    }) }] + layout.times(count, function(i) { children: [face(sectors[i])], rotation: i * step }) },
  // The still part, to lay over it: the rim with its lamps, the hub and the pointer.
  wheelRim(radius=240):: { children: [
    { draw: [{ circle: radius + 10, stroke: [palette.ink, 30] }, { circle: radius + 10, stroke: [palette.trim, 25] }] },
    motion.blink({ draw: layout.ring(24, radius + 10, function(i) { circle: 7, fill: { radial: ['#fff', '#fff3a0', '#ff9d1c'] } }) }),
    shapes.disc(radius / 6, palette.red),
    shapes.star(radius / 10),
    { polygon: [-24, -34, 24, -34, 0, 26], y: -radius, fill: [palette.red.light, palette.red.dark], stroke: [palette.trim, 5] },
  ] },
}

// Clips: labelled states and sections, and things that move by themselves.
local layout = import 'layout.libsonnet';
local palette = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local noise = layout.noise;

local looping(art, frames, keys, start={}) = { frames: frames, children: [layout.group(art) + start { keys: keys }] };
local thereAndBack(art, frames, there, back) = looping(art, frames, [
  there { frame: std.ceil(frames / 2), ease: 'sineInOut' },
  back { frame: frames, ease: 'sineInOut' },
], back);

{
  // One stopped frame for each [label, art]; `children` lie behind them on every frame.
  states(states, children=[]):: {
    labels: layout.times(std.length(states), function(i) [states[i][0], i + 1]),
    sequence: [state[1] for state in states],
    children: children,
    stop: true,
  },
  // One stopped frame for each node.
  frames(nodes):: { sequence: nodes, stop: true },

  // A timeline of sections, each [label, length in frames] or [label, length, ending]. The ending is 'stop', 'loop' or
  // the label to play on from; without one it runs into the next section. Children use `during` and `keys` with the labels.
  timeline(sections, children=[])::
    local count = std.length(sections);
    local starts = std.makeArray(count + 1, function(i) if i > 0 then starts[i - 1] + sections[i - 1][1] else 1);
    {
      frames: starts[count] - 1,
      labels: layout.times(count, function(i) [sections[i][0], starts[i]]),
      actions: [
        local ending = sections[i][2];
        { frame: starts[i + 1] - 1 } + if ending == 'stop' then { stop: true } else { play: if ending == 'loop' then sections[i][0] else ending }
        for i in std.range(0, count - 1)
        if std.length(sections[i]) > 2
      ],
      children: children,
    },
  // Art that springs in from frame 1, stops on the frame `shown` and shrinks away from `hide` to the last frame.
  popup(art, shown='shown', hide='hide'):: {
    frames: 22,
    labels: [[shown, 12], [hide, 13]],
    stop: [12, 22],
    children: [layout.node(art) { scale: 0.3, alpha: 0, keys: [
      { frame: 12, scale: 1, alpha: 1, ease: 'backOut' },
      { frame: 22, scale: 0.3, alpha: 0, ease: 'backIn' },
    ] }],
  },
  // A bar whose frame number is how full it is.
  progressBar(width, height=26, tone=palette.green, frames=100):: {
    frames: frames,
    stop: 1,
    children: [
      shapes.well(width, height, radius=height / 2) { stroke: [palette.trim, 3] },
      {
        children: [{ rect: layout.box(width - 6, height - 6, height / 2 - 3), fill: [tone.light, tone.mid, tone.dark] }],
        name: 'bar',
        maskedBy: 'barMask',
      },
      { name: 'barMask', rect: [0, -height / 2, width, height], fill: '#fff', x: -width / 2, scaleX: 0.01, keys: [{ frame: frames, scaleX: 1 }] },
    ],
  },

  // These loop for ever.
  pulse(art, scale=1.08, frames=30):: thereAndBack(art, frames, { scale: scale }, { scale: 1 }),
  bob(art, distance=10, frames=60):: thereAndBack(art, frames, { y: -distance }, { y: 0 }),
  sway(art, degrees=6, frames=60):: thereAndBack(art, frames, { rotation: degrees }, { rotation: -degrees }),
  blink(art, frames=24, dimmest=0.3):: thereAndBack(art, frames, { alpha: dimmest }, { alpha: 1 }),
  spin(art, frames=240):: looping(art, frames, [{ frame: frames, rotation: 360 - 360 / frames }]),
  // Sparkles that come and go all over an area.
  twinkles(width, height, count=8, frames=48, radius=14):: { frames: frames, children: layout.times(count, function(i)
    local start = 1 + std.floor(i * (frames - 15) / count);
    layout.shared(shapes.sparkle(radius)) {
      x: (noise(i, 4) - 0.5) * width,
      y: (noise(i, 5) - 0.5) * height,
      from: start,
      to: start + 14,
      alpha: 0,
      keys: [{ frame: start + 6, alpha: 1 }, { frame: start + 14, alpha: 0 }],
    }) },
  // Pieces that fly from the centre and fade.
  burst(radius=120, count=12, frames=24, piece=shapes.sparkle(14, '#fff2a8')):: { frames: frames, children: layout.times(count, function(i)
    local angle = 6.283185 * (i + noise(i, 6) / 2) / count, reach = radius * (0.65 + 0.35 * noise(i, 7));
    layout.shared(piece) { keys: [
      { frame: std.floor(frames * 0.7), x: reach * std.cos(angle), y: reach * std.sin(angle), ease: 'cubicOut' },
      { frame: frames, alpha: 0 },
    ] }) },
  // Pieces that fall through an area.
  shower(width=1280, height=800, count=24, frames=60, piece=shapes.coin(22)):: { frames: frames, children: layout.times(count, function(i)
    // Each piece starts part of the way down and returns to the top when it has left.
    local leaves = 2 + std.floor(i * (frames - 4) / count), startY = height * (0.5 - leaves / frames);
    layout.shared(piece) { x: (noise(i, 8) - 0.5) * width, y: startY, scale: 0.6 + 0.6 * noise(i, 9), keys: [
      { frame: leaves, y: height / 2 },
      { frame: leaves + 1, y: -height / 2, ease: 'hold' },
      { frame: frames, y: startY - height / frames },
    ] }) },
  // Turning rays in a glow, to put behind a prize.
  halo(radius=220, color='#ffe27a'):: { children: [$.spin(shapes.rays(radius, color)), shapes.glow(radius * 0.7, color)] },
  // A ring of dots that shows that something is loading.
  spinner(radius=26):: $.spin({ draw: layout.ring(10, radius, function(i) { circle: radius / 6, fill: '#ffe27a', alpha: 0.1 + i / 10 }) }, 30),
}

// The machine itself: background, frame, reels, title and pay lines.
local kit = import '../kit.libsonnet';
local m = import 'metrics.libsonnet';
local cell = m.cell;
local window = m.window;

function(game)
  local rules = game.rules, tone = game.tone, lines = rules.lines;
  local windowRect = [window.x, window.y, window.width, window.height];
  local rowY(row) = window.y + (row + 0.5) * cell.height;

  local frame = [
    kit.at(kit.panel(m.width + 8, window.height + 24, tone, 22, 5), m.centerX, m.centerY),
    { draw: kit.times(rules.reels, function(reel) {
      rect: [window.x + reel * cell.width, window.y, cell.width, window.height],
      fill: game.reelFill,
      stroke: [kit.trim, 2.5],
    }) },
  ];

  // The movers lift each reel by one cell, which puts "C1" out of sight.
  local reel = kit.times(rules.rows + if game.mover == 'sequence' then 2 else 1, function(i)
    { use: 'Cell', name: 'C' + (i + 1), y: i * cell.height });

  // Lines 1 to 10 are numbered on the left, 11 to 20 on the right, and so on. Markers that share a row are stacked.
  local isOnLeft(i) = (std.floor(i / 10) & 1) < 1;
  local places = kit.times(std.length(lines), function(i) if isOnLeft(i) then lines[i][0] else 10 + lines[i][rules.reels - 1]);
  local markers = kit.times(std.length(lines), function(i)
    local together = std.filter(function(j) (places[j] ^ places[i]) < 1, std.range(0, std.length(lines) - 1));
    local rank = std.length(std.filter(function(j) j < i, together));
    local shift = (rank + 0.5 - std.length(together) / 2) * std.min(30, (cell.height - 4) / std.length(together));
    {
      x: if isOnLeft(i) then 15 else m.width - 15,
      y: rowY(lines[i][if isOnLeft(i) then 0 else rules.reels - 1]) + shift,
      shift: shift,
    });

  local payLine(i) =
    local rows = lines[i], shift = markers[i].shift;
    local path = ['M', window.x - 5, rowY(rows[0]) + shift]
                 + kit.times(rules.reels, function(r) ['L', window.x + (r + 0.5) * cell.width, rowY(rows[r]) + shift * 0.5])
                 + ['L', window.x + window.width + 5, rowY(rows[rules.reels - 1]) + shift];
    { name: 'Line_' + (i + 1), draw: [
      { path: path, stroke: stroke }
      for stroke in [['#000000a0', 9], [m.lineColor(i), 5.5], ['#ffffffb0', 1.5]]
    ] };

  local marker(i, state, fill, ink, scale=1) = kit.named('ButtonLine_' + (i + 1) + '_' + state, [
    { circle: 10.5, fill: fill, stroke: [kit.ink, 1.5] },
    kit.number(i + 1, 12, 24, ink),
  ], markers[i].x, markers[i].y) { scale: scale, visible: state == 'On' };

  {
    Main: [kit.at(game.scenery, m.centerX, m.centerY)] + frame,
    AnimatedBackground: [kit.at(kit.twinkles(150, 460, 5, 75 + 2 * side), m.centerX + side * 495, m.centerY - 30) for side in [-1, 1]],
    Header: [
      kit.at(kit.ribbon(280, 50, game.accent), m.centerX, 25),
      kit.at(kit.script(rules.name, 40, 280), m.centerX, 25),
      kit.at(kit.twinkles(280, 36, 3, 70, 12), m.centerX, 28),
    ],
    Slots:
      [{ name: 'UnderSymbolsContainer', children: [] }]
      + kit.times(rules.reels, function(r) {
        use: 'Reel',
        name: 'Slot' + (r + 1),
        x: window.x + r * cell.width + game.cellOrigin.x,
        y: window.y + game.cellOrigin.y,
      }) + [
        // The simple win display dims the first shape.
        { name: 'Mask', rect: windowRect, fill: '#fff' },
        // What the engine fits to the screen.
        { name: 'slotsMask_mc', rect: [-m.side, 0, m.width + 2 * m.side, window.y + window.height], fill: '#fff', visible: false },
      ],
    // For features that need to keep their art inside the reel window.
    windowMask:: [{ rect: windowRect, fill: '#fff' }],
    reel:: reel,
    Lines: kit.times(std.length(lines), payLine),
    LineButtons: [
      state
      for i in std.range(0, std.length(lines) - 1)
      for state in [
        marker(i, 'Off', [kit.grey.dark, kit.grey.edge], kit.grey.light),
        marker(i, 'On', ['#fff', m.lineColor(i), m.lineColor(i)], kit.ink),
        marker(i, 'Hi', ['#fff', '#fff', m.lineColor(i)], kit.ink, 1.3),
      ]
    ],
  }

// What moves over the reels: symbols that win or land, frames around winning cells, and lights that fill a reel.
local kit = import '../kit.libsonnet';
local m = import 'metrics.libsonnet';
local cell = m.cell;

function(game)
  local border(color, height=cell.height) = { draw: [
    { rect: kit.box(cell.width - 6, height - 6, 14), stroke: stroke }
    for stroke in [[color + '40', 13], ['#00000080', 7], [color, 5], ['#ffffffc0', 1.5]]
  ] };
  local backlight(tone) = {
    rect: kit.box(cell.width - 6, cell.height - 6, 14),
    fill: { radial: ['#ffffff', tone.light, tone.mid + 'c0', tone.dark + 'a0'], radius: 0.7 },
  };
  // `count` swells of `frames` each, starting after the frame `from`.
  local swells(from, count, frames, scale, tilt=0) = [
    key
    for i in std.range(0, count - 1)
    for key in [
      { frame: from + (i + 0.5) * frames, scale: scale, rotation: tilt * (1 - 2 * (i & 1)), ease: 'sineInOut' },
      { frame: from + (i + 1) * frames, scale: 1, rotation: 0, ease: 'sineInOut' },
    ]
  ];
  local symbol(id, keys) = { use: 'Symbol' + id, keys: keys };

  // The full celebration fills the first 32 frames; a calmer 16 follow, under the label `calm`.
  local celebration(id, full, calm, frame=null) = game.inCell({
    frames: 48,
    labels: [[full, 1], [calm, 33]],
    children: [
      backlight(game.symbols[id].tone) { alpha: 0.3, keys: [{ frame: 6, alpha: 1 }, { frame: 32, alpha: 0.6 }, { frame: 48, alpha: 0.3 }] },
      kit.group([frame]),
      symbol(id, swells(0, 2, 16, 1.16, 5) + swells(32, 1, 16, 1.06)),
      { use: 'Burst', from: 3, to: 26 },
    ],
  });
  local pillar(tone) = [
    { rect: kit.box(cell.width - 6, m.window.height - 6, 14), fill: { linear: [tone.mid + 'c0', tone.light + '28', tone.light + '28', tone.mid + 'c0'], angle: 0 } },
    kit.blink(border(tone.light, m.window.height), 14, 0.5),
    kit.shower(cell.width - 24, m.window.height - 30, 12, 26, kit.sparkle(13, tone.light)) { scaleY: -1 },
  ];
  local unfolding(art, frames=36) = game.inReel({
    frames: frames,
    labels: { loop: 13 },
    children: [kit.group(art) { scaleY: 0.3, alpha: 0, keys: [{ frame: 12, scaleY: 1, alpha: 1, ease: 'backOut' }] }],
  });

  {
    library: { Burst: kit.burst(92, 10, 24) },

    // For the default win display.
    winAnimation(id):: celebration(id, 'main', 'static'),
    Hilights: game.inCell({
      stop: 1,
      children: kit.times(std.length(m.lineColors), function(i) border(m.lineColors[i]) { during: i + 1 }) + [
        // In the top corner, where it hides none of the name plates that special symbols carry at their foot.
        kit.named('winText', [
          { name: 'border', rect: [0, 0, 80, 32, 9], fill: ['#2a1003f0', '#000000f0'], stroke: [kit.trim, 2] },
          kit.number('', 22, 110, kit.gold) { name: 'txt', x: 7, y: 0, align: 'left', valign: 'top' },
        ], 8 - cell.width / 2, 8 - cell.height / 2),
      ],
    }),

    // For the simple win display.
    regularAnimation(id):: celebration(id, 'start', 'loop', border('#ffd83a')),
    fastAnimation(id):: game.inCell({
      frames: 18,
      children: [backlight(game.symbols[id].tone), border('#ffd83a'), symbol(id, swells(0, 1, 18, 1.12))],
    }),
    highlight: game.inCell({ frames: 20, labels: { loop: 1 }, children: [kit.blink(backlight(kit.yellow), 20, 0.5), border('#ffd83a')] }),
    lineCutOut: game.inCell({ children: [{ rect: kit.box(cell.width - 6, cell.height - 6, 14), fill: '#fff' }] }),

    // A special symbol as its reel stops.
    landing(id):: game.inCell({ frames: 16, children: [
      kit.glow(95, game.symbols[id].tone.light) { keys: [{ frame: 16, alpha: 0 }] },
      symbol(id, [{ frame: 5, scale: 1.28, ease: 'quadOut' }, { frame: 15, scale: 1, ease: 'bounceOut' }]),
    ] }),
    // The reel on which a feature hangs.
    fire: game.inReel({ children: pillar(kit.orange) }),
    // A pillar of light that opens over the reel and stays, with the symbol still on its row.
    expansion(id, row):: unfolding(pillar(game.symbols[id].tone)) {
      children+: [game.place(kit.at(kit.pulse('Symbol' + id, 1.12, 24), 0, row * cell.height))],
    },
    // One tall picture over a reel that the symbol fills: `intro` plays once, then `loop` repeats.
    stack(id, character)::
      local tone = game.symbols[id].tone;
      local tower = [
        kit.panel(cell.width - 2, m.window.height - 6, tone, 16),
        kit.at(kit.glow(72, tone.light), 0, -120),
        kit.at(kit.sway(kit.emoji(character, 120), 7, 24), 0, -120),
        kit.at(kit.column(4, 58, function(i) kit.title('WILD'[i], 64, 100, outline=tone.edge)), 0, 72),
        kit.twinkles(110, 360, 6, 30),
      ];
      {
        intro: unfolding(tower, 14),
        loop: game.inReel({ frames: 48, labels: { main: 1, static: 33 }, children: tower }),
      },
  }

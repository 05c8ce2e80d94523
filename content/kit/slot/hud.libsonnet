// The control bar, the hold-to-auto-spin switch and the message box.
local kit = import '../kit.libsonnet';
local m = import 'metrics.libsonnet';

local WIDTH = m.hud.width;
local HEIGHT = m.hud.height;
local MIDDLE = -50;
local UPPER = -72;
local LOWER = -27;

function(game)
  local tone = game.tone;
  // A button and its disabled twin.
  local button(name, face, x, y, shown=true) = [
    kit.named(name, kit.pressable(face), x, y) { visible: shown },
    kit.named(name + 'Dis', [kit.look(face, 'dis')], x, y) { visible: false },
  ];
  local round(icon) = kit.iconFace(icon, 20, game.accent);
  local small(caption, size) = kit.buttonFace(caption, 96, 41, game.accent, size);
  local big(caption, tone) = [kit.slab(170, 86, tone, 30), kit.at(kit.caption(caption, 46, 160, tone.edge), 0, 3)];
  local toggle(name, icon, x) = kit.named(name, kit.toggle(
    [kit.slab(96, 41, kit.orange, 12), kit.at(kit.icon(icon, 24), -24, 0), kit.at(kit.caption('ON', 17, 50), 15, 1)],
    [kit.slab(96, 41, kit.night, 12), kit.at(kit.icon(icon, 24, '#c9bdf0'), -24, 0), kit.at(kit.caption('OFF', 17, 50), 15, 1)],
  ), x, LOWER);
  local heading(value, x) = kit.at(kit.label(value, 13, 130), x, -84);
  local well(width) = kit.well(width, 46, tone);

  // The engine measures the bar with its tables open, so they open over the bar and not above it.
  local table(name, x, width, children) = kit.named(name, [
    { rect: kit.box(width - 3, HEIGHT - 5, 14), fill: [tone.dark, tone.edge], stroke: [kit.trim, 3] },
  ] + children, x, MIDDLE);
  local choice(tone) = kit.slab(82, 40, tone, 10);
  local bets = std.length(game.rules.bets);
  local betGrid(make) = kit.grid(bets, std.ceil(bets / 2), 86, 44, make);
  // The turns of hue that the engine gives to a table of six colours.
  local hues = [-70, 0, 80, 180, 155, 131];
  local swatch(i) = kit.disc(22, game.accent) { filters: [{ adjust: { hue: hues[i] } }] };
  // Games with the common free-spin table use the newer auto-spin table, whose items are built differently.
  local autoSpinItem(i) =
    local count(name) = kit.named(name, kit.number(game.params.autospins_array[i], 20, 76));
    if 'common_free_rotation_table' in game.params
    then kit.stateButton(choice(game.accent), [count('spins_txt')], ['up', 'over', 'down']) { name: 'item_' + i }
    else kit.stateButton(choice(game.accent), [count('count'), count('countOver')], ['up', 'over']) { name: 'count' + (i + 1) };

  local controls = [
    { draw: [
      { rect: [0, -HEIGHT, WIDTH, HEIGHT], fill: [[0, tone.mid], [0.25, tone.dark], [1, tone.edge]] },
      { rect: [0, -HEIGHT, WIDTH, 4], fill: kit.trim },
    ] },
    kit.at(well(164), 192, MIDDLE),
    kit.at(well(190), 790, MIDDLE) { stroke: [kit.trim, 2.5] },
    kit.named('ButtonOptionsEn', kit.pressable(round('gear')), 30, LOWER),
    toggle('ToggleTurbo', 'bolt', 944),
    toggle('ToggleAutospins', 'repeat', 1046),
    kit.named('ButtonLines', kit.pressable(well(66)), 362, MIDDLE),
    kit.named('ButtonTotalBet', kit.pressable(well(130)), 566, MIDDLE),
    kit.named('ButtonBetLooped', kit.pressable([kit.hitArea(150, 22), kit.at(kit.label('LINE BET', 12, 80, align='right'), -32, 0)]), 566, -14),
  ] + std.flattenArrays([
    button('ButtonInfo', round('info'), 30, UPPER),
    button('ButtonColor', [kit.disc(20, kit.night), kit.emoji('🎨', 24)], 77, MIDDLE),
    button('BtnLinesDec', round('minus'), 305, MIDDLE),
    button('BtnLinesInc', round('plus'), 419, MIDDLE),
    button('ButtonPrevBet', round('minus'), 477, MIDDLE),
    button('ButtonNextBet', round('plus'), 655, MIDDLE),
    button('ButtonMaxLines', small('MAX LINES', 14), 944, UPPER),
    button('ButtonAutoStart', small('AUTO', 17), 1046, UPPER),
    button('ButtonAutoStop', [kit.slab(96, 41, kit.red, 12), kit.at(kit.caption('STOP', 12, 80), 0, -9)], 1046, UPPER, false),
    button('ButtonStart', big('SPIN', kit.green), 1187, MIDDLE),
    button('ButtonStop', big('STOP', kit.red), 1187, MIDDLE, false),
  ]) + [
    kit.named(name, kit.number('', 19, 92), 1046, UPPER + 6)
    for name in ['TxtAutoStop', 'TxtAutoStopDis']
  ];

  local knobY = -62;
  {
    Hud: { children: [
      kit.named('colorContainer', controls),
      heading('BALANCE', 192),
      heading('LINES', 362) { name: 'txtLinesLabel' },
      heading('TOTAL BET', 566),
      heading('WIN', 790),
      kit.named('TxtBalance', kit.number('', 24, 156), 192, MIDDLE),
      kit.named('TxtLines', kit.number('', 24, 60), 362, MIDDLE),
      kit.named('TxtFullBet', kit.number('', 24, 122), 566, MIDDLE),
      kit.named('TxtLineBet', kit.label('', 13, 64, '#fff', 'left'), 612, -14),
      kit.named('TxtWin', kit.number('', 30, 182, kit.gold), 790, MIDDLE),
      table('ColorsTable', 274, 342, kit.row(std.length(hues), 53, function(i)
        kit.toggle([swatch(i), kit.icon('check', 24)], swatch(i)) { name: 'item_' + (i + 1) })),
      table('BetsTable', 227, 450, betGrid(function(i) { use: 'BetChoice', name: 'item_' + (i + 1) })
                                   + betGrid(function(i) kit.named('text_' + (i + 1), kit.number('', 19, 78)))),
      table('AutoSpinTable', 841, 304, kit.grid(std.length(game.params.autospins_array), 3, 92, 44, autoSpinItem)),
    ] },
    library:: { BetChoice: kit.toggle(choice(kit.green), choice(kit.night)) },

    AutoSpinToggl: {
      frames: 18,
      labels: { open: 10 },
      children: [
        child { alpha: 0, scale: 0.6, keys: [{ frame: 10, alpha: 1, scale: 1, ease: 'backOut' }, { frame: 18, alpha: 0, scale: 0.6 }] }
        for child in [
          kit.group([kit.panel(250, 340, tone), kit.at(kit.title('AUTO SPIN', 32, 240), 0, -134), kit.at(kit.label('Slide down to start', 18, 230), 0, 136)]),
          kit.named('toggle', [
            kit.well(92, 216, tone, 46),
            kit.at(kit.blink(kit.column(2, 30, function(i) kit.icon('down', 36))), 0, 40),
            kit.group({ rect: kit.box(84, 208, 42), fill: [kit.green.dark, kit.green.light] }) { maskedBy: 'toggle_mask' },
            { name: 'toggle_mask', rect: [-50, -220, 100, 220], fill: '#fff', y: knobY },
            { name: 'endPos', children: [], y: -knobY },
            kit.named('switcher', kit.iconFace('repeat', 42, kit.green), 0, knobY),
          ]),
        ]
      ],
    },

    MessageBoxWin: [
      kit.at(kit.panel(480, 250, tone), m.centerX, m.centerY),
      kit.named('Txt', kit.paragraph('', 22, 420, 120), m.centerX, m.centerY - 42),
      kit.named('BtnOk', kit.button('OK', 160, 56), m.centerX - 95, m.centerY + 70),
      kit.named('BtnCancel', kit.button('CANCEL', 160, 56, kit.red), m.centerX + 95, m.centerY + 70),
    ],
  }

// The settings, the game's options and paytable, and their small companions.
local ui = import 'kit/dialogs.libsonnet';
local kit = import 'kit/kit.libsonnet';

// The bar of a page: its title, and tabs that are counted from the right.
local title = kit.named('titleTf', kit.title('', 34, 240), -366, 37) { align: 'left' };
local tabX(place) = 322 - place * 186;
local tab(name, place) = ui.button(name, tabX(place), 34, kit.night, 176, 46, 21);
// The page on show: sunk into the bar and underlined in gold, so that it reads as where the player is and not as a
// button to press, also when it is the only tab.
local openTab(name, place) = [
  kit.at(kit.well(176, 46, kit.night, 15), tabX(place), 34),
  kit.at({ rect: kit.box(128, 4, 2), fill: kit.trim }, tabX(place), 51),
  kit.named(name, kit.title('', 21, 156), tabX(place), 32),
];

local links = [['btnRate', '⭐'], ['btnMail', '✉️'], ['btnHome', '🏠'], ['btnTerms', '📜'], ['btnPrivacy', '🔒'], ['btnSupport', '💬']];
local link(i) = local x = (i - 2.5) * 140; [
  kit.named(links[i][0], kit.pressable([kit.disc(31, kit.purple), kit.emoji(links[i][1], 34)]), x, 0),
  ui.line('message' + (8 + i), x, 48, 132, 16),
];

local setting(column, row, emblem, message, controls) =
  local x = (column - 0.5) * 424, y = 58 + row * 78;
  [kit.at(part, x, y) for part in [
    kit.shared(kit.well(404, 66)),
    kit.at(kit.emoji(emblem, 36), -166, 0),
    ui.line(message, -50, 0, 170, 21, align='left'),
  ] + controls];
local settingButton(name, tone=kit.blue) = ui.button(name, 114, 0, tone, 156, 46);

local SLOT = 50;
// Five slots, of which the middle one is the choice.
local drum(width, label=true) = [
  kit.well(width, 5 * SLOT),
  { rect: kit.box(width - 12, SLOT + 2, 10), fill: [kit.purple.mid, kit.purple.dark], stroke: [kit.trim, 3] },
  {
    name: 'items',
    maskedBy: 'window',
    children: kit.column(5, SLOT, function(i) kit.named('item' + (i + 1), [
      kit.hitArea(width - 20, SLOT),
      kit.named('text', kit.number('', 26, width - 70), 0, 0) { shrink: true },
    ])),
  },
  { name: 'window', rect: kit.box(width, 5 * SLOT - 4), fill: '#fff' },
  { rect: kit.box(width - 3, 5 * SLOT - 3, 11), fill: [[0, '#05010ff0'], [0.38, '#05010f30'], [0.4, '#05010f00'], [0.6, '#05010f00'], [0.62, '#05010f30'], [1, '#05010ff0']] },
  kit.at(kit.icon('up', 16, '#ffd94a'), width / 2 - 26, -8),
  kit.at(kit.icon('down', 16, '#ffd94a'), width / 2 - 26, 8),
  if label then ui.heading('label', 0, -2.5 * SLOT - 28, width),
];

local PAGE = { width: 800, height: 476 };

{
  'art/options.movie': {
    size: [ui.width, ui.height],
    exports: {
      'windows.WindowOptionsGraphic': ui.page([title, tab('paytableOn', 1)] + openTab('appSettingsBtnText', 0) + [
        kit.named('topButtonsContainer', std.flattenArrays(kit.times(6, link)), 0, 120),
        kit.named(
          'content',
          [kit.at(kit.panel(880, 330), 0, 165)]
          + setting(0, 0, '🔊', 'message1', ui.switch('btnSounds', 146, 0))
          + setting(0, 1, '🎵', 'message2', ui.switch('btnMusic', 146, 0))
          + setting(0, 2, '🔔', 'message3', ui.switch('btnNotify', 146, 0))
          + setting(1, 0, '🤝', 'message4', [settingButton('fbConnect'), settingButton('fbDisconnect', kit.red)])
          + setting(1, 1, '🌍', 'message5', [settingButton('btnLocale')])
          + setting(1, 2, '🧹', 'message7', [settingButton('btnRemove')])
          + [
            ui.line('message6', -352, 286, 110, 17, '#c9b6ff', 'left'),
            ui.line('userID', -190, 286, 220, 17, align='left'),
            ui.line('gameVerTf', 170, 286, 150, 15, '#c9b6ff', 'right'),
            ui.line('buildVerTf', 332, 286, 150, 15, '#c9b6ff', 'right'),
          ],
          0,
          196,
        ),
      ]),
      'windows.WindowGameOptionsGraphic': ui.dialog(680, 506, [
        kit.at(part, -tabX(1), -212)
        for part in [tab('appSettingsOn', 0), tab('paytableOn', 1)] + openTab('gameOptionsText', 2)
      ] + [
        kit.named('totalBetPanel', drum(270), -146, 30),
        kit.named('autoSpinPanel', drum(270), 146, 30),
        ui.button('saveBtn', 0, 200, width=220),
      ], ribbonTone=kit.blue),
      'windows.WindowPaytableGraphic': ui.page([title, tab('appSettingsOn', 0)] + openTab('paytableBtnText', 1) + [
        kit.named('paytable_mc', [
          kit.named('paytableContainer', [{ rect: [0, 0, PAGE.width, PAGE.height], fill: '#0000' }], -PAGE.width / 2, 0),
          kit.named('btnLeft', kit.iconButton('left', 32), -454, PAGE.height / 2),
          kit.named('btnRight', kit.iconButton('right', 32), 454, PAGE.height / 2),
        ], 0, 72),
      ]),
      'windows.WindowChangeLanguageGraphic': ui.dialog(460, 420, [
        kit.named('selectLangPanel', drum(340, false), 0, -30),
        ui.button('saveBtn', 0, 150, width=220),
      ], ribbonTone=kit.blue),
      'windows.alerts.AlertSaveMemory': ui.dialog(640, 380, [ui.heading('message1', 0, -112, 580, 25)] + [
        kit.at(part, 0, -40 + i * 78)
        for i in std.range(0, 2)
        for part in [kit.well(560, 66), kit.at(kit.emoji(['👆', '🧹', '📥'][i], 40), -238, 0), ui.line('message' + (i + 2), 34, 0, 460, 21, align='left')]
      ], ribbonTone=kit.blue),
    },
  },
}

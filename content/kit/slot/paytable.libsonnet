// The paytable's pages, from the game's rules. Each covers the machine, title and frame included.
local kit = import '../kit.libsonnet';
local m = import 'metrics.libsonnet';

local BODY_Y = 242;

function(game)
  local rules = game.rules, tone = game.tone;
  local withRole(roles) = [symbol for symbol in rules.symbols if std.member(roles, symbol.role) && !std.objectHasAll(symbol, 'isVariant')];
  local picture(id, scale, x, y) = { use: 'Symbol' + id, scale: scale, x: x, y: y };
  local card(width, height, x, y) = kit.at(kit.well(width, height, tone), x, y);

  // One row for each count that pays, the best first. The engine blinks the highlight of a row that the last spin won.
  local prizes(symbol, x, y, size) =
    local counts = [count for count in [5, 4, 3, 2] if symbol.pays[count - 1] > 0];
    [
      kit.at(part, x, y + (i - (std.length(counts) - 1) / 2) * size * 1.45)
      for i in std.range(0, std.length(counts) - 1)
      for part in [
        { name: 'Hilight_' + symbol.id + '_' + counts[i], rect: kit.box(size * 4.7, size * 1.4, 6), fill: '#ffd83a60', visible: false },
        kit.at(kit.label(counts[i] + '×', size * 0.85, size * 1.6, tone.light), -size * 1.45, 0),
        kit.at(kit.label(kit.grouped(symbol.pays[counts[i] - 1]), size, size * 3, '#fff', 'right'), size * 0.7, 0),
      ]
    ];
  local cards(symbols, columns, width, height, make) = std.flattenArrays([
    [card(width - 8, height - 8, place.x, place.y + BODY_Y)] + make(place.symbol, place.x, place.y + BODY_Y)
    for place in kit.grid(std.length(symbols), columns, width, height, function(i) { symbol: symbols[i], x: m.centerX })
  ]);
  local pays(title, roles) =
    local symbols = withRole(roles);
    { title: title, footer: 'Prizes are multiplied by the line bet.', body:
      if std.length(symbols) > 6
      then cards(symbols, 4, 190, 165, function(symbol, x, y) [picture(symbol.id, 0.64, x - 45, y)] + prizes(symbol, x + 42, y, 18))
      else if std.length(symbols) > 4
      then cards(symbols, 3, 253, 165, function(symbol, x, y) [picture(symbol.id, 0.84, x - 56, y)] + prizes(symbol, x + 56, y, 22))
      else cards(symbols, 2, 380, 165, function(symbol, x, y) [picture(symbol.id, 1, x - 85, y)] + prizes(symbol, x + 80, y, 27)) };

  local specials = withRole(['wild', 'scatter', 'bonus']);
  local columnWidth = 760 / std.length(specials);
  local specialPage = { title: 'SPECIAL SYMBOLS', footer: 'Scatter and bonus prizes are multiplied by the total bet.', body:
    cards(specials, std.length(specials), columnWidth, 330, function(symbol, x, y) [
      picture(symbol.id, 0.95, x, y - 88),
      kit.at(kit.paragraph(game.symbols['' + symbol.id].note, 16, columnWidth - 30, 92), x, y + 24),
    ] + prizes(symbol, x, y + 112, 18)) };

  local diagram(i) = [
    { use: 'LineGrid' },
    { draw: kit.times(rules.reels, function(reel) { rect: [reel * 20 - 34, rules.lines[i][reel] * 18 - 26, 18, 16, 3], fill: m.lineColor(i) }) },
    kit.at(kit.label(i + 1, 16, 30), -52, 0),
  ];
  local lineRows = std.ceil(std.length(rules.lines) / 5);
  local linesPage = { title: 'PAY LINES', footer: game.linesFooter, body: [
    kit.at(kit.grid(std.length(rules.lines), 5, 148, 325 / lineRows, function(i) kit.scaled(diagram(i), std.min(1, 4.2 / lineRows))), m.centerX, BODY_Y),
  ] };

  local list(items, size, height, y) =
    local pitch = (height - 16) / std.length(items);
    [
      card(752, height, m.centerX, y),
      kit.at(kit.column(std.length(items), pitch, function(i) [
        kit.at(kit.star(size * 0.68), -348, 0),
        kit.at(kit.paragraph(items[i], size, 684, pitch) { align: 'left', shrink: true }, 20, 0),
      ]), m.centerX, y),
    ];
  local listPage(title, items) =
    { title: title, footer: 'For entertainment only. Coins have no cash value.', body: list(items, 18, 322, BODY_Y) };
  local rulesPage = listPage('RULES', game.ruleNotes + [
    'Only the highest win on each line is paid. Line and scatter wins add up.',
    'The total bet is the line bet times the number of lines played.',
  ]);
  // A paytable that is too short for a rules page tells of the game's features below its special symbols.
  local specialCard(i) =
    local x = m.centerX + (i - (std.length(specials) - 1) / 2) * columnWidth, y = BODY_Y - 105;
    local rows = prizes(specials[i], x + 56, y, 18);
    [card(columnWidth - 8, 112, x, y), picture(specials[i].id, 0.74, if std.length(rows) == 0 then x else x - 54, y)] + rows;
  local wildNotes = ['WILD: ' + game.symbols['' + symbol.id].note for symbol in withRole(['wild'])];
  local featuresPage = specialPage {
    title: 'FEATURES',
    body: std.flattenArrays(kit.times(std.length(specials), specialCard)) + list(wildNotes + game.ruleNotes, 17, 202, BODY_Y + 60),
  };
  local controlsPage = listPage('HOW TO PLAY', [
    'Press SPIN, or tap the reels, to play. Press again to stop them early.',
    'Use − and + to change your lines and your bet, or tap the total bet.',
    'AUTO plays a number of spins for you. Hold SPIN for endless play.',
    'The lightning switch makes the reels faster.',
  ]);

  local count = game.paytablePages;
  local contents =
    (if count < 5 then [pays('PAYTABLE', ['high', 'low'])] else [pays('TOP SYMBOLS', ['high']), pays('MORE SYMBOLS', ['low'])])
    + [if count < 4 then featuresPage else specialPage, linesPage, rulesPage, controlsPage];

  {
    library: {
      LineGrid: { draw: kit.grid(rules.reels * rules.rows, rules.reels, 20, 18, function(i) { rect: [6, -8, 18, 16, 3], fill: '#00000070' }) },
    },
    pages: {
      ['Table' + (i + 1)]: [
        kit.at(kit.panel(m.width + 8, m.bottom, tone, 22), m.centerX, m.bottom / 2),
        kit.at(kit.title(contents[i].title, 36), m.centerX, 44),
        kit.at(kit.label(contents[i].footer, 15, 460), m.centerX, 424),
        kit.at(kit.row(count, 18, function(page) { circle: 5, fill: if page == i then '#ffd83a' else '#ffffff40' }), m.centerX, 450),
      ] + contents[i].body + [
        kit.named('BtnPrev', kit.iconButton('left', 23, game.accent), 52, 436),
        kit.named('BtnNext', kit.iconButton('right', 23, game.accent), m.width - 52, 436),
        kit.named('BtnBack', kit.closeButton(23), m.width - 44, 41),
      ]
      for i in std.range(0, count - 1)
    },
  }

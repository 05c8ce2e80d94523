// Ostrival with plain art for the games whose prize the server chooses at the start: "test/options/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local sectors = ['7', '10', '7 x3', '7', '12', '15', '7', '10 x2', '10', '12'];
local curtain = kit.named('mcCurtain', kit.timeline([['closing', 4], ['content', 6]], [kit.slab(1400, 800, kit.red, 0)]), 0, 0);
local curtainWheel = {
  frames: 30,
  labels: [['wheel', 12]],
  children: slot.bonus.centered([
    kit.named('mcWheelContainer', [kit.named('mcWheel', kit.wheel(sectors, 200))], 0, -40),
    kit.named('txtWin', kit.title('', 40, 600), 0, 200),
    kit.named('btnSpin', kit.button('SPIN'), 0, 260),
    kit.named('popupIntro', kit.timeline([['shown', 6]], [kit.window(500, 200, 'CURTAIN WHEEL')]), 0, -40),
    curtain,
  ]),
};

// The items of the decoy-reveal games.
local hover = [['out', 1], ['rolling_over', 2], ['over', 1], ['rolling_out', 2], ['rolling_end', 1]];
local text(holder, field) = kit.named(holder, [kit.named(field, kit.caption('', 18, 150))], 0, 50);
local skull = kit.timeline(hover + [['start', 6], ['end', 1]], [
  kit.emoji('💀', 90),
  kit.hitArea(120, 120) { name: 'hit' },
  text('mcText', 'txtCaption'),
]);
local helmet(textFrom, lightFrom='out') = kit.timeline(hover + [['start', 3], [textFrom, 3], ['end', 1]], [
  kit.named('mcLight', kit.glow(70)) { from: lightFrom },
  kit.emoji('⛑️', 90),
  text('mcText', 'txtValue') { from: textFrom },
]);
local sock = kit.timeline([['idle', 1], ['win', 6], ['lose', 6]], [
  kit.emoji('🧦', 90),
  kit.named('Hit', kit.hitArea(120, 140)),
  kit.named('textContainerWin', [kit.named('countText', kit.number('', 28, 120))], 0, 60),
  kit.named('textContainerLose', [kit.named('countText', kit.number('', 28, 120))], 0, 60),
]);
local board(item, count, prefix, first, rest=[]) = [slot.bonus.backdrop(kit.purple)] + slot.bonus.centered(
  [kit.at(each, 0, -40) for each in kit.pickBoard(item, count, 4, 160, 170, prefix, first)] + rest
);
local sockIntro = kit.named('popup', kit.timeline([['show', 5]], [
  kit.window(520, 260, 'PICK A SOCK'),
  kit.named('BtnNext', kit.button('NEXT'), 0, 70),
]));

// The dog wheel: a scene whose container has a frame for each dog, and a wheel with a label for each option.
local dog(emoji) = kit.timeline([['stand', 1], ['wag', 4, 'stand']], [kit.emoji(emoji, 110)]);
local dogWheel(labelled) = kit.timeline(
  [['spin', 3]] + [[(if labelled then 'option' else 'step') + i, 2] for i in std.range(1, 8)],
  [kit.wheel(['5', '7', '9', '7 🐕', '9 🐕', '15', '20', '25'], 160)]
);
local dogContainer(labelled) = kit.named('mcContainer', kit.timeline([['dogs', 1], ['1', 1], ['2', 1], ['3', 1]], [
  kit.named('mcDog1', dog('🐕'), -300, 120),
  kit.named('mcDog2', dog('🐩'), 0, 120),
  kit.named('mcDog3', dog('🦮'), 300, 120),
  kit.named('mcWheel', dogWheel(labelled), 0, -100),
  kit.named('mcPopup', [kit.window(460, 180), kit.named('txtCaption', kit.title('', 32, 420))], 0, -100),
]));
local dogScene(labelled) = {
  frames: 12,
  labels: [['init', 6]],
  children: [slot.bonus.backdrop(kit.blue)] + slot.bonus.centered([dogContainer(labelled)]),
};

// Dovrinth's three symbols to keep.
local choices = [slot.bonus.backdrop(kit.green)] + slot.bonus.centered([
  kit.at(kit.title('KEEP ONE ON THE REELS', 48), 0, -180),
  kit.named('dovrinth', kit.pressable([kit.slab(200, 200, kit.orange), kit.emoji('🍔', 120)]), -260, 0),
  kit.named('coca', kit.pressable([kit.slab(200, 200, kit.red), kit.emoji('🥤', 120)]), 0, 0),
  kit.named('fries', kit.pressable([kit.slab(200, 200, kit.yellow), kit.emoji('🍟', 120)]), 260, 0),
]);

// Fraskolt's scatters to pick on the reel window: a cell and a scatter for each row and reel.
local m = import 'kit/slot/metrics.libsonnet';
local cellAt(row, reel) = { x: m.window.x + m.cell.width * (reel + 0.5), y: m.window.y + m.cell.height * (row + 0.5) };
local scatterGrid = std.flattenArrays([
  local at = cellAt(row, reel);
  [
    kit.named('s_%d_%d' % [row, reel], kit.timeline([['in', 6]], [
      kit.emoji('⭐', 100),
      kit.named('cl_txt', kit.label('PICK ME', 18, 120), 0, 50),
    ]), at.x, at.y),
    kit.named('border_%d_%d' % [row, reel], kit.timeline([['idle', 1], ['glow', 8, 'idle']], [
      { rect: [-70, -64, 140, 128], fill: '#0000', stroke: ['#ffe27a', 3] },
      kit.named('txt', kit.title('', 40, 140), 0, -40),
    ]), at.x, at.y),
  ]
  for row in std.range(0, 2)
  for reel in std.range(0, 4)
]);


// Ulderby's mini slot: three looping strips of five symbols, a lever and a display that switches between its table
// and a pull's win.
local miniSymbols = ['🍒', '🍋', '🔔', '💎', '7️⃣'];
local miniReel = kit.timeline([['symbol%d' % (i + 1), 4] for i in std.range(0, 4)], [
  kit.slab(130, 150, kit.purple),
] + [kit.emoji(miniSymbols[i], 90) { during: 'symbol%d' % (i + 1) } for i in std.range(0, 4)]);
local miniDisplay = kit.timeline([['table', 1], ['win', 1]], [
  kit.group([kit.slab(460, 90, kit.blue)]) { maskedBy: 'mcMask' },
  kit.label('7️⃣ 7️⃣ 7️⃣  JACKPOT   💎 💎 💎  BIG WIN', 22, 440) { during: 'table' },
  kit.named('txtWin', kit.title('', 40, 440)),
  kit.named('mcMask', kit.slab(460, 90, kit.yellow)),
]);
local miniLever = kit.timeline([['rest', 1], ['pull', 8]], [
  kit.emoji('🕹️', 110),
  kit.named('mcLeverHit', kit.hitArea(120, 160)),
]);
local miniSlot = [slot.bonus.backdrop(kit.red)] + slot.bonus.centered([
  kit.named('mcDisplay', miniDisplay, 0, -200),
] + [kit.named('mcReel%d' % i, miniReel, (i - 1) * 150, 0) for i in std.range(0, 2)] + [
  kit.named('mcLever', miniLever, 330, 0),
  kit.at(kit.label('COINS', 20, 160), -250, 160),
  kit.named('txtCoins', kit.number('', 32, 160), -250, 200),
  kit.at(kit.label('TOTAL WIN', 20, 200), 150, 160),
  kit.named('txtTotalWin', kit.number('', 32, 240), 150, 200),
  kit.named('mcIntro', [kit.window(520, 260, 'MINI SLOT'), kit.named('btnStart', kit.button('START'), 0, 70)]),
  kit.named('mcOutro', [
    kit.window(520, 260, 'YOU WON'),
    kit.named('txtWinBonusGame', kit.title('', 40, 440), 0, 0),
    kit.named('btnCollect', kit.button('COLLECT'), 0, 80),
  ]),
]);

// Fraskolt's twelve mushrooms, three picks a round, with the table that offers to collect or play on.
local mushroomAt(n) = { x: ((n - 1) % 6 - 2.5) * 150, y: (std.floor((n - 1) / 6) - 0.5) * 170 };
local mushroom = kit.timeline([['closed', 1], ['open', 11, 'stop']], [
  kit.emoji('🍄', 100),
  kit.named('r_con', [kit.named('tf_txt', kit.caption('', 24, 140))], 0, 60) { from: 'open' },
]);
local messageTable = kit.timeline([['idle', 1], ['pick3', 8], ['stop', 11], ['decide_stop', 1], ['finish', 8, 'stop']], [
  kit.label('PICK 3 MUSHROOMS', 26, 400) { during: ['pick3', 'stop'] },
  kit.named('winText', [kit.named('cur_win', kit.title('', 40, 400))], 0, 0),
  kit.named('Btn_next', kit.button('COLLECT'), 0, 80) { during: 'finish' },
]);
local mushrooms = [slot.bonus.backdrop(kit.purple)] + slot.bonus.centered([
  kit.named('contain', [
    kit.at(mushroom, 0, 0) { name: 'item1_%d_mc' % n } + mushroomAt(n)
    for n in std.range(1, 12)
  ] + [
    kit.named('item1_%d_btn' % n, kit.hitArea(130, 130)) + mushroomAt(n)
    for n in std.range(1, 12)
  ] + [
    kit.named('r_over_%d' % n, { frames: 1, children: [kit.glow(70)] }) + mushroomAt(n)
    for n in std.range(1, 12)
  ] + [
    kit.named('Btn_block', kit.hitArea(1000, 400)),
    kit.named('animMashrooms', kit.timeline([['rest', 1], ['addMushroom1', 3], ['addMushroom2', 3]], [kit.emoji('✨', 120)])),
    kit.named('metka1', kit.emoji('⭐', 40), -120, -300),
    kit.named('metka2', kit.emoji('⭐', 40), 0, -300),
    kit.named('metka3', kit.emoji('⭐', 40), 120, -300),
    kit.named('win_txt', kit.number('', 32, 240), 400, -300),
    kit.named('Btn_get', kit.button('COLLECT'), -130, 300),
    kit.named('Btn_set', kit.button('PLAY ON'), 130, 300),
    kit.named('table', messageTable, 0, -230),
  ]),
  kit.named('shirm', kit.timeline([['in', 3], ['state1', 1], ['out', 3], ['state2', 1]], [
    kit.window(560, 280, 'MUSHROOM HUNT'),
    kit.named('ButtonStart', kit.button('START'), 0, 80) { during: 'state1' },
  ])),
]);

// Querulo's banks: one pick, then every bank's amount on the outro.
local bankAt(n) = (n - 3) * 200;
local banks = [slot.bonus.backdrop(kit.blue)] + slot.bonus.centered([
  kit.named('background', { frames: 1, children: [kit.backdrop(kit.teal, 1800, 1000)] }),
  kit.named('introContainer', { frames: 15, children: [kit.title('THE BANKS OPEN', 56, 800)] }),
  kit.named('activeElementsContainer', { frames: 1, children: [
    kit.at(kit.title('PICK A BANK', 48, 600), 0, -200),
    kit.named('buttons', [kit.named('btn%d' % n, [kit.slab(170, 200, kit.orange), kit.emoji('🏦', 110)], bankAt(n), 0) for n in std.range(1, 5)]),
  ] }),
  kit.named('outroContainer', { frames: 20, children: [
    kit.at(kit.emoji('🏦', 110), 0, -150),
    kit.named('tfResults', [kit.named('TxtBank%d' % n, kit.caption('', 26, 180), bankAt(n), 60) for n in std.range(1, 5)]),
  ] }),
  kit.named('popupBonusStart', { frames: 1, children: [
    kit.window(560, 280, 'BANK HEIST'),
    kit.named('btnBonusGameStart', kit.button('START'), 0, 80),
  ] }),
  kit.named('popupBonusFinish', { frames: 1, children: [
    kit.window(560, 280, 'YOU WON'),
    kit.named('tfWin', kit.title('', 44, 480)),
    kit.named('btnBonusGameFinish', kit.button('COLLECT'), 0, 90),
  ] }),
]);

local optionStrip = import 'option/trevalde/strip.libsonnet';
local gallery = import 'single/ulderby/bonus2/gallery.libsonnet';
local graumond = import 'single/graumond/graumond.libsonnet';

slot.variant(
  import 'games/151/game.libsonnet',
  'options',
  slot.bonus.game(61, 'PudrickBonus3', 'curtain', curtainWheel)
  + slot.bonus.game(63, 'FescornBonus', 'skulls', board(skull, 7, 'mcSkull', 0))
  + slot.bonus.game(64, 'NauvrelBonus3', 'helmets', board(helmet('txt', 'end'), 5, 'mcHelmet', 0))
  + slot.bonus.game(65, 'OlvistreBonus2', 'socks', board(sock, 6, 'sock_', 1, [sockIntro]))
  + slot.bonus.game(66, 'NauvrelBonus3', 'bare-helmets', board(helmet('text'), 5, 'mcHelmet', 0))
  + slot.bonus.game(67, 'KlenmarBonus3', 'dogs', dogScene(true))
  + slot.bonus.game(68, 'KlenmarBonus3', 'bare-dogs', dogScene(false))
  + slot.bonus.game(69, 'DovrinthBonus2', 'choices', choices)
  + slot.bonus.game(70, 'FraskoltBonus3', 'scatters', scatterGrid)
  + slot.bonus.game(71, 'TrevaldeBonus2', 'strip', optionStrip)
  + slot.bonus.game(72, 'UlderbyBonus5', 'minislot', miniSlot)
  + slot.bonus.game(73, 'UlderbyBonus2', 'gallery', gallery)
  + slot.bonus.game(74, 'FraskoltBonus2', 'mushrooms', mushrooms)
  + slot.bonus.game(75, 'QueruloBonus2', 'banks', banks)
  + slot.bonus.game(76, 'GraumondBonus2', 'heroes', graumond)
  + slot.bonus.game(77, 'FraskoltBonus2', 'bare-mushrooms', [
    if std.objectHas(child, 'name') && child.name == 'shirm'
    then child { labels: [], children: [std.mergePatch(each, { during: null }) for each in super.children] }
    else child
    for child in mushrooms
  ])
  + slot.bonus.game(62, 'PudrickBonus3', 'bare', curtainWheel {
    labels: [],
    children: [if std.objectHas(child, 'name') && child.name == 'mcCurtain' then child { labels: [] } else child for child in super.children],
  })
)

// The diamond dig: ten rocks hide gems and snakes, and the player turns them over until the snakes end it.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local SAND = kit.tone('#ffd98a', '#c9772e', '#7a3418', '#2e0f0c');
local BAR_Y = 168;
local INTRO = { height: 270, y: -10 };

// A reveal throws the rock off and lets what was under it spring up on the "update_" label.
local thrown(start) = kit.shared(kit.group(kit.emoji('🪨', 112))) {
  from: start,
  to: start + '+11',
  keys: [
    { frame: start + '+2', rotation: -8 },
    { frame: start + '+4', rotation: 8 },
    { frame: start + '+11', x: 26, y: -58, rotation: 50, scale: 0.6, alpha: 0, ease: 'quadOut' },
  ],
};
local found(art, face) = kit.node(art) {
  from: 'update_' + face,
  to: face + '_end',
  scale: 0.3,
  keys: [{ frame: 'update_' + face + '+9', scale: 1, ease: 'backOut' }],
};
local rock = kit.timeline(
  [['out', 1], ['rolling_over', 4], ['over', 1], ['rolling_out', 4]]
  + std.flattenArrays([[[face, 7], ['update_' + face, 18], [face + '_end', 1]] for face in ['bad', 'good']]),
  [
    kit.hitArea(132, 128) { name: 'hitArea' },
    { ellipse: [0, 40, 64, 20], fill: { radial: [SAND.edge, SAND.dark, SAND.dark + '00'] } },
    kit.shared(kit.group(kit.emoji('🪨', 112))) { to: 'bad-1', keys: [{ frame: 'over', scale: 1.1 }, { frame: 'bad-1', scale: 1 }] },
    found([kit.glow(66, kit.red.mid), kit.emoji('🐍', 98)], 'bad'),
    found([kit.glow(70), kit.at(kit.gem(42, kit.blue), 0, -14)], 'good'),
    found(kit.named('mcText', [kit.named('txtValue', kit.title('', 36, 132), 0, 42)]), 'good'),
    thrown('bad'),
    thrown('good'),
    kit.burst(84, 10, 16) { from: 'update_good', to: 'update_good+15' },
  ]
);

// One dim snake for each that ends the dig; they light up in turn.
local fails(count) = kit.timeline(
  kit.times(count + 1, function(i) ['fail' + i, if i < count then 10 else 1]),
  kit.row(count, 56, function(i) kit.group(kit.emoji('🐍', 44)) {
    alpha: 0.25,
    keys: [{ frame: 'fail' + i + '+1' }, { frame: 'fail' + i + '+5', alpha: 1, scale: 1.5 }, { frame: 'fail' + (i + 1), scale: 1 }],
  })
);

// It takes the place of the bar, so that the player still sees what the other rocks held.
local outro(game) = [
  kit.at(kit.glow(150) { scaleX: 3 }, 0, BAR_Y),
  kit.at(kit.panel(780, 104, game.accent, 24, 6), 0, BAR_Y),
  kit.at(kit.script('Your win', 52, 220), -266, BAR_Y),
  kit.at(kit.well(270, 66, game.tone), -10, BAR_Y),
  kit.named('TxtWinBonusGame', kit.number('', 42, 260, kit.gold), -10, BAR_Y),
  kit.named('btnCollect', kit.button('COLLECT', 210, 68), 258, BAR_Y),
];

local scene(game, rule) = slot.bonus.centered(
  [
    kit.shade(1800, 1100, '#05010f70'),
    kit.at(kit.panel(824, 452, SAND, 30, 8), 0, -4),
    kit.at(kit.ribbon(440, 58, game.accent), 0, -230),
    kit.at(kit.title('DIAMOND DIG', 38, 420), 0, -227),
    kit.at(kit.twinkles(740, 280), 0, -40),
    kit.at(kit.caption('SNAKES', 24, 120), -304, BAR_Y + 2),
    kit.at(kit.well(56 * rule.fails + 24, 60, SAND), -168, BAR_Y),
    kit.named('mcFails', fails(rule.fails), -168, BAR_Y),
    kit.at(kit.caption('TOTAL WIN', 24, 150), 46, BAR_Y + 2),
    kit.at(kit.well(230, 60, SAND), 246, BAR_Y),
    kit.named('txtTotalWin', kit.number('', 36, 220, kit.gold), 246, BAR_Y),
  ]
  + [kit.at(target, 0, -40) for target in kit.pickBoard(rock, std.length(rule.prizes), 5, 150, 148, 'mcTarget', 0)]
  + [kit.named('mcOutro', outro(game))]
) + [
  // Between the board's ribbon and its row of snakes and total win, which it would cut through at its full height.
  kit.named('mcIntro', game.popups.prompt('HOW TO PLAY', 'Turn the rocks over to find gems. ' + rule.fails + ' snakes end the dig.', 'btnStart', 'START', INTRO.height, INTRO.y)),
];

// `game` is the game that it is added to.
function(game)
  local root = game.music.root, rule = game.rules.featureRules.dig;
  slot.bonus.game(rule.id, 'DrosselBonus', 'dig', scene(game, rule), { needToCollectWinningsOnStartUp: true }, sounds={
    intro: sound.win(root + 7, 7),
    bonusbg: sound.music(root + 5, 120, seed=19),
    outro: sound.fanfare(root + 5),
    win: sound.sparkle(root + 24),
    lose: sound.lose(root),
  }) { ruleNotes+: ['3 diamonds start the Diamond Dig: pick gems until ' + rule.fails + ' snakes have shown.'] }

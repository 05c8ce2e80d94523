// The red-or-black gamble: a card table that covers the machine. The HUD stays in view below it.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local FELT = kit.tone('#58d68a', '#13854a', '#0a4f30', '#03200f');
local BLACK = kit.tone('#8a8fa6', '#343748', '#14151f', '#050508');
local CARD = { width: 150, height: 210 };
local RANKS = ['2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K', 'A'];
local STEM = 'M-4 14H4Q5 38 18 48H-18Q-5 38 -4 14Z';
// In the server's order: hearts, diamonds, clubs, spades. Each is about 100 pixels across.
local SUITS = [
  ['M0 46C-20 20 -46 4 -46 -20C-46 -50 -8 -54 0 -24C8 -54 46 -50 46 -20C46 4 20 20 0 46Z'],
  ['M0 -50Q16 -22 40 0Q16 22 0 50Q-16 22 -40 0Q-16 -22 0 -50Z'],
  ['M-22 -25a22 22 0 1 1 44 0a22 22 0 1 1 -44 0Z', 'M-46 10a22 22 0 1 1 44 0a22 22 0 1 1 -44 0Z', 'M2 10a22 22 0 1 1 44 0a22 22 0 1 1 -44 0Z', 'M-10 -8H10V16H-10Z', STEM],
  ['M0 -50C-20 -24 -44 -10 -44 10C-44 36 -10 40 0 16C10 40 44 36 44 10C44 -10 20 -24 0 -50Z', STEM],
];

local inkOf(suit) = if suit < 2 then '#d8142c' else '#181a26';
local pip(suit, size, color=inkOf(suit)) = { draw: [{ path: path, fill: color } for path in SUITS[suit]], scale: size / 100 };
local outline(inset, paints) = { rect: kit.box(CARD.width - inset, CARD.height - inset, 14 - inset / 3) } + paints;

// One stopped frame for each of the 52 cards.
local deck = {
  stop: true,
  children: [outline(0, { fill: ['#ffffff', '#f1e8d2'], stroke: [kit.trim, 3] })] + kit.times(4, function(suit)
    kit.at(pip(suit, 96), 10, 38) { from: 13 * suit + 1, to: 13 * suit + 13 }),
  sequence: [
    kit.at(kit.number(rank, 62, 100, inkOf(suit)) { font: kit.displayFont, align: 'left' }, -12, -58)
    for suit in std.range(0, 3)
    for rank in RANKS
  ],
};
local back(game) = [
  { draw: [
    outline(0, { fill: '#fff8e6', stroke: [kit.trim, 3] }),
    outline(14, { fill: [game.accent.mid, game.accent.dark, game.accent.edge] }),
    outline(26, { stroke: [kit.trim, 2] }),
  ] + kit.grid(24, 4, 28, 30, function(i) { star: [4, 9, 4], fill: '#ffd94a50' }) },
  kit.disc(42, game.tone),
  kit.emoji(game.mascot, 58),
];
// Two cards slide out of the pack and back.
local shuffler = { frames: 20, children: [kit.at('Back', 5, 5)] + [
  { use: 'Back', keys: [
    { frame: start },
    { frame: start + 5, x: side * 34, rotation: side * 7, ease: 'quadOut' },
    { frame: start + 10, x: 0, rotation: 0, ease: 'quadIn' },
  ] }
  for side in [-1, 1]
  for start in [6 + 4 * side]
] };

local button(name, face, x, y) = [
  kit.named(name, kit.pressable(face), x, y),
  kit.named(name + 'Dis', [kit.look(face, 'dis')], x, y) { visible: false },
];
local colorFace(caption, tone, firstSuit) = [kit.slab(210, 124, tone, 24), kit.at(kit.caption(caption, 38, 190, tone.edge), 0, 34)]
                                            + kit.row(2, 56, function(i) kit.at(pip(firstSuit + i, 46, '#fff'), 0, -24));
local amount(heading, name, x, color) = [
  kit.at(kit.label(heading, 17, 210), x, -152),
  kit.at(kit.well(210, 52, FELT), x, -112),
  kit.named(name, kit.number('', 30, 200, color), x, -112),
];

local table(game) = slot.bonus.centered(
  [
    kit.group(kit.shade(1800, 1100, '#05010f70')) { actions: [{ frame: 1, input: false }] },
    kit.at(kit.panel(812, 452, FELT, 30, 8), 0, -4),
    kit.at(kit.glow(190, FELT.light) { alpha: 0.6 }, 0, -56),
    kit.at(kit.ribbon(500, 58, game.accent), 0, -230),
    kit.at(kit.title('DOUBLE OR NOTHING', 38, 480), 0, -227),
    kit.named('Shuffler', shuffler, 0, -60),
    kit.named('BigCard', { use: 'Deck', scale: 1.06 }, 0, -60),
    kit.named('Cpt', kit.title('', 34, 700), 0, 88),
    kit.at(kit.well(496, 96, FELT), -130, 162),
    kit.at(kit.paragraph('LAST CARDS', 16, 76, 60) { bold: true }, -332, 162),
  ]
  + amount('YOUR WIN', 'TxtBank', -262, '#fff')
  + amount('DOUBLE TO', 'TxtDouble', 262, kit.gold)
  + button('BtnRed', colorFace('RED', kit.red, 0), -262, -10)
  + button('BtnBlack', colorFace('BLACK', BLACK, 2), 262, -10)
  + button('BtnGet', kit.buttonFace('COLLECT', 210, 76, kit.orange), 262, 162)
  + kit.times(6, function(i)
    kit.named('SmallCard' + (i + 1), [kit.named('Back', 'Back'), kit.named('Card', 'Deck')], -256 + 66 * i, 162) { scale: 0.39 })
);

// `game` is the game that it is added to.
function(game)
  local root = game.music.root, rule = game.rules.featureRules.gamble;
  slot.bonus.game(
    rule.id,
    'GambleOn2Cards',
    'gamble',
    table(game),
    // Or the HUD would go on showing the stake as a win after it has been lost.
    { needToCollectWinningsOnStartUp: true },
    movie={ symbols: { Deck: deck, Back: back(game) } },
    sounds={
      gamble_ambient: sound.music(root - 3, 126, true, sound.instruments.piano, seed=52),
      gamblelose: sound.lose(root + 4),
      card_turn: sound.whoosh(),
      collect: sound.coins(),
    } + { ['gamble_win_' + round]: sound.win(root + 10 + 2 * round, 3 + round, sound.instruments.bell) for round in std.range(1, 5) },
  ) { ruleNotes+: [rule.count + ' zebras in a line let you gamble the win on red or black.'] }

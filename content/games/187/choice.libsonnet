// The fair's tents: the bonus game, in which the player picks one of five runs of free spins or a mystery tent.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local CARD = { width: 212, height: 172, stepX: 234, stepY: 194 };
local LABELS = { up: 1, rolling_over: 2, over: 7, rolling_out: 8, out: 13, win: 14, win_end: 44, lose: 45, lose_end: 57 };
local MYSTERY_TONE = kit.orange;

local stripes(tone) = { draw: kit.row(6, 35, function(i) {
  path: 'M-17.5 -14H17.5V4A17.5 12 0 0 1 -17.5 4Z',
  fill: if i % 2 == 0 then [tone.light, tone.mid, tone.dark] else ['#fff', '#f4f8ff', '#c9d6e8'],
  stroke: [tone.edge, 2],
}) };

// What a tent shows of a run: its picture, its spins and what they bring.
local face(run) = [
  kit.at([kit.glow(54), kit.emoji(run.picture, 66)], -52, -14),
  kit.at(kit.title(run.spins + '', 58, 110), 46, -28),
  kit.at(kit.caption('FREE SPINS', 17, 110), 46, 8),
  kit.at([kit.slab(188, 34, kit.red, 10), kit.caption(run.perk, 17, 180)], 0, 54),
];

// Shown from the reveal on, each at the frame that the game picks for the run that the mystery drew.
local revealed(runs) = [
  kit.named('mcFeature', kit.frames([[kit.glow(54), kit.emoji(run.picture, 66)] for run in runs]), -52, -14),
  kit.named('mcFreespinsCount', kit.frames([kit.title(run.spins + '', 58, 110) for run in runs]), 46, -28),
  kit.at(kit.caption('FREE SPINS', 17, 110), 46, 8),
  kit.named('mcFeatureDescription', kit.frames([[kit.slab(188, 34, kit.red, 10), kit.caption(run.perk, 17, 180)] for run in runs]), 0, 54),
];

local question = [
  kit.at(kit.pulse(kit.title('?', 96, 120)), 0, -16),
  kit.at([kit.slab(188, 34, kit.purple, 10), kit.caption('MYSTERY', 19, 180)], 0, 54),
];

// The card's growth when it is hovered and when it wins. Art that comes and goes in the reveal takes it too.
local GROWTH = [
  { frame: 'over', scale: 1.06 },
  { frame: 'out', scale: 1 },
  { frame: 'win', scale: 1 },
  { frame: 'win+10', scale: 1.16, ease: 'backOut' },
  { frame: 'win_end' },
];

local tent(tone, children, changing=[]) = {
  labels: LABELS,
  children: [
    kit.halo(170) { from: 'win+1', to: 'win_end' },
    kit.group([kit.panel(CARD.width, CARD.height, tone, 18, 5), kit.at(stripes(tone), 0, -CARD.height / 2 + 2)] + children) {
      keys: GROWTH,
    },
  ] + changing + [
    kit.burst(180, 14, 24) { from: 'win+2', to: 'win+25' },
    kit.named('mcHitArea', kit.hitArea(CARD.width, CARD.height)),
  ],
};

// A part of the mystery's art that shows until its reveal, or from then on. It grows with the card, about the card's
// centre, and lies in the tent itself, where the game finds the revealed parts by their names.
local fading(part, isRevealed) =
  local shown = if isRevealed then 0 else 1;
  local placed = kit.node(part);
  local grown(scale) = {
    scale: scale,
    x: (if 'x' in placed then placed.x else 0) * scale,
    y: (if 'y' in placed then placed.y else 0) * scale,
  };
  placed {
    alpha: shown,
    keys: [
      { frame: 'over' } + grown(1.06),
      { frame: 'out' } + grown(1),
      { frame: 'win', alpha: shown } + grown(1),
      { frame: if isRevealed then 'win+3' else 'win+6', alpha: 0 },
      { frame: 'win+10', alpha: 1 - shown, ease: 'backOut' } + grown(1.16),
      { frame: 'win_end' },
    ],
  };

// The question pulses, so it fades as one group.
local mystery(runs) = tent(MYSTERY_TONE, [], [fading(kit.group(question), false)] + [fading(part, true) for part in revealed(runs)]);

local scene(game) = {
  local runs = game.runs,
  labels: { select: 26 },
  children: slot.bonus.centered([
    kit.group(game.scenery + [kit.shade(1800, 1100, '#0a153050')]) { alpha: 0, keys: [{ frame: 10, alpha: 1 }] },
    kit.at([kit.ribbon(560, 64), kit.at(kit.title('CHOOSE YOUR FREE SPINS', 36, 520), 0, 2)], 0, -240) {
      alpha: 0,
      keys: [{ frame: 8 }, { frame: 18, alpha: 1 }],
    },
    kit.at([kit.well(320, 44, game.tone, 22), kit.label('Tap the tent you like best', 22, 300)], 0, 250) {
      alpha: 0,
      keys: [{ frame: 16 }, { frame: 'select', alpha: 1 }],
    },
    kit.named('mcContainer', [
                               kit.named('mcBgShadow', kit.shade(1800, 1100, '#05010f')) { alpha: 0 },
                             ] + kit.grid(6, 3, CARD.stepX, CARD.stepY, function(i)
                               (if i < 5 then tent(runs[i].tone, face(runs[i])) else mystery(runs)) { name: 'mcTarget' + i })
                             + [
                               kit.named('btnStart', kit.button('START', 360, 64), 0, 238) { visible: false },
                             ], 0, 12) {
      scale: 0.3,
      alpha: 0,
      keys: [{ frame: 8 }, { frame: 'select', scale: 1, alpha: 1, ease: 'backOut' }],
    },
  ]),
};

// `game` is the finished game.
function(game)
  local root = game.music.root;
  slot.bonus.game(game.rules.featureRules.choice.id, 'RuskabelBonus', 'tents', scene(game), sounds={
    bonus_intro: sound.sparkle(root + 24),
    bonus_select: sound.music(root + 5, 126, true, lead=sound.instruments.harp, seed=game.rules.id + 2),
    bonus_item_over: sound.click(),
    bonus_click: sound.win(root + 17, 6, sound.instruments.bell),
    bonus_click_mystery: sound.chime([root + step for step in [12, 16, 19, 24, 28]], sound.instruments.bell),
  })

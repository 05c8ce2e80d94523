// The fishing spots: the bonus game, in which the player picks one of three runs of free spins. The meadow is seen
// through a circle that widens with the intro and closes with the outro.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local CARD = { width: 230, height: 300, step: 262 };
local LABELS = { intro: 1, init: 8, select: 26, outro: 27, outro_end: 66 };
local FRAMES = LABELS.outro_end;
local IRIS = { closed: 0.02, open: 1 };

local ripples(tone) = { draw: kit.times(3, function(i)
  local width = 40 + 26 * i, height = 10 + 6 * i;
  {
    path: 'M%d 0A%d %d 0 1 0 %d 0A%d %d 0 1 0 %d 0Z' % [-width, width, height, width, width, height, -width],
    stroke: [tone.light + 'a0', 3],
  }) };

local spot(run) = {
  labels: { out: 1, rolling_over: 2, over: 7, rolling_out: 8, good: 14, good_end: 44, show_other: 45, show_other_end: 57 },
  children: [
    kit.halo(250) { from: 'good+1', to: 'good_end' },
    {
      children: [
        kit.panel(CARD.width, CARD.height, run.tone),
        kit.at(ripples(run.tone), 0, -30),
        kit.at([kit.glow(70), kit.bob(kit.emoji(run.picture, 104), 5)], 0, -62),
        kit.at(kit.title(run.spins + '', 72, 200), 0, 32),
        kit.at(kit.caption('FREE SPINS', 26, 200), 0, 80),
        kit.at([kit.slab(214, 46, kit.red, 12), kit.at(kit.caption(run.perk, 24, 200), 0, 2)], 0, 130),
      ],
      keys: [
        { frame: 'over', scale: 1.06 },
        { frame: 'good', scale: 1 },
        { frame: 'good+10', scale: 1.14, ease: 'backOut' },
        { frame: 'good_end' },
        { frame: 'show_other', scale: 1 },
        { frame: 'show_other_end', scale: 0.9, brightness: -0.55 },
      ],
    },
    kit.burst(220, 16, 26) { from: 'good+2', to: 'good+27' },
    kit.named('mcHitZone', kit.hitArea(CARD.width, CARD.height + 20)),
  ],
};

// The scenery's mask, which the game holds on the scene's frame.
local iris = {
  name: 'mcMask',
  frames: FRAMES,
  stop: 1,
  children: [{
    circle: 900,
    fill: '#fff',
    scale: IRIS.closed,
    keys: [
      { frame: LABELS.init + 8, scale: IRIS.open, ease: 'quadOut' },
      { frame: LABELS.outro + 20 },
      { frame: LABELS.outro_end, scale: IRIS.closed, ease: 'quadIn' },
    ],
  }],
};

local outro(game) = kit.group([
  kit.halo(330, game.accent.light),
  kit.at(kit.emoji(game.mascot, 150), 0, -90),
  kit.at(kit.title('GOOD LUCK!', 76, 700), 0, 40),
  kit.at(kit.caption('Your free spins begin at the brook.', 32, 700), 0, 110),
]) { from: 'outro', scale: 0.3, alpha: 0, keys: [
  { frame: 'outro+10', scale: 1, alpha: 1, ease: 'backOut' },
  { frame: 'outro+30' },
  { frame: 'outro_end', scale: 1.2, alpha: 0 },
] };

local scene(game) = {
  labels: LABELS,
  frames: FRAMES,
  children: slot.bonus.centered([
    kit.group(game.scenery + [kit.shade(1800, 1100, '#06262b50')]) { maskedBy: 'mcMask' },
    iris,
    kit.at([kit.ribbon(560, 64), kit.at(kit.title('CHOOSE YOUR FREE SPINS', 36, 520), 0, 2)], 0, -212) {
      alpha: 0,
      keys: [{ frame: 'init' }, { frame: 18, alpha: 1 }, { frame: 'outro' }, { frame: 'outro+8', alpha: 0 }],
    },
    kit.at([kit.well(440, 48, game.tone, 24), kit.label('Tap the spot where you would fish', 24, 410)], 0, 246) {
      alpha: 0,
      keys: [{ frame: 16 }, { frame: 'select', alpha: 1 }, { frame: 'outro' }, { frame: 'outro+8', alpha: 0 }],
    },
    kit.named('mcContainer', kit.row(3, CARD.step, function(i) spot(game.runs[i]) { name: 'mcTarget' + i }), 0, 22) {
      scale: 0.3,
      alpha: 0,
      keys: [{ frame: 'init' }, { frame: 'select', scale: 1, alpha: 1, ease: 'backOut' }, { frame: 'outro+4' }, { frame: 'outro+12', alpha: 0 }],
    },
    outro(game),
  ]),
};

// `game` is the finished game.
function(game)
  local root = game.music.root;
  slot.bonus.game(game.rules.featureRules.choice.id, 'YembrookBonus', 'brook', scene(game), sounds={
    bonus_intro: sound.sparkle(root + 24),
    bonus_select: sound.music(root + 5, 124, lead=sound.instruments.flute, seed=game.rules.id + 2),
    bonus_click: sound.win(root + 17, 6, sound.instruments.marimba),
    bonus_outro: sound.fanfare(root),
  })

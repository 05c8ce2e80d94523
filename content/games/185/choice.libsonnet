// The farmers' market: the bonus game, in which the player picks one of three runs of free spins.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local CARD = { width: 230, height: 300, step: 262 };
local OUTRO_FRAMES = 50;

local awning(tone) = { draw: kit.row(7, 35, function(i) {
  path: 'M-17.5 -22H17.5V8A17.5 15 0 0 1 -17.5 8Z',
  fill: if i % 2 == 0 then [tone.light, tone.mid, tone.dark] else ['#fff', '#fff6df', '#d9c9a3'],
  stroke: [tone.edge, 2],
}) };

local stall(run) = {
  labels: { out: 1, rolling_over: 2, over: 7, rolling_out: 8, good: 14, good_end: 44, show_other: 45, show_other_end: 57 },
  children: [
    kit.halo(250) { from: 'good+1', to: 'good_end' },
    {
      children: [
        kit.panel(CARD.width, CARD.height, run.tone),
        kit.at([kit.glow(70), kit.bob(kit.emoji(run.picture, 104), 5)], 0, -62),
        kit.at(awning(run.tone), 0, -CARD.height / 2 + 4),
        kit.at(kit.title(run.spins + '', 72, 200), 0, 32),
        kit.at(kit.caption('FREE SPINS', 26, 200), 0, 80),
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
    kit.named('mcTable', { frames: 24, children: [{
      children: [kit.slab(214, 46, kit.red, 12), kit.at(kit.caption(run.perk, 24, 200), 0, 2)],
      keys: [{ frame: 7, rotation: 4 }, { frame: 18, rotation: -4 }, { frame: 24, rotation: 0 }],
    }] }, 0, 130) { keys: [
      { frame: 'good' },
      { frame: 'good+10', y: 148, scale: 1.14, ease: 'backOut' },
      { frame: 'good_end' },
      { frame: 'show_other', y: 130, scale: 1 },
      { frame: 'show_other_end', y: 117, scale: 0.9, brightness: -0.55 },
    ] },
    kit.burst(220, 16, 26) { from: 'good+2', to: 'good+27' },
    kit.named('mcHitZone', kit.hitArea(CARD.width, CARD.height + 20)),
  ],
};

local outro(run, label) = [
  part { from: label, to: label + '_end' }
  for part in [
    kit.shade(1800, 1100, '#05010fe0') { alpha: 0, keys: [{ frame: label + '+8', alpha: 1 }] },
    kit.group([
      kit.halo(330, run.tone.light),
      kit.at(kit.emoji(run.picture, 150), 0, -100),
      kit.at(kit.title(run.spins + ' FREE SPINS', 76, 700), 0, 40),
      kit.at(kit.caption(run.words, 32, 700), 0, 110),
    ]) { scale: 0.3, alpha: 0, keys: [{ frame: label + '+12', scale: 1, alpha: 1, ease: 'backOut' }] },
  ]
];

local scene(game) = {
  labels: { init: 2, select: 26 } + {
    ['outro' + (i + 1) + edge[0]]: 27 + i * OUTRO_FRAMES + edge[1]
    for i in [0, 1, 2]
    for edge in [['', 0], ['_end', OUTRO_FRAMES - 1]]
  },
  children: slot.bonus.centered([
    kit.group(game.scenery + [kit.shade(1800, 1100, '#0a240f50')]) { alpha: 0, keys: [{ frame: 10, alpha: 1 }] },
    kit.at([kit.ribbon(560, 64), kit.at(kit.title('CHOOSE YOUR FREE SPINS', 36, 520), 0, 2)], 0, -212) {
      alpha: 0,
      keys: [{ frame: 8 }, { frame: 18, alpha: 1 }],
    },
    kit.at([kit.well(440, 48, game.tone, 24), kit.label('Tap the stall that you like best', 24, 410)], 0, 246) {
      alpha: 0,
      keys: [{ frame: 16 }, { frame: 'select', alpha: 1 }],
    },
    kit.named('mcPopup', kit.row(3, CARD.step, function(i) stall(game.runs[i]) { name: 'mcTarget' + i }), 0, 22) {
      scale: 0.3,
      alpha: 0,
      keys: [{ frame: 8 }, { frame: 'select', scale: 1, alpha: 1, ease: 'backOut' }],
    },
  ] + std.flattenArrays([outro(game.runs[i], 'outro' + (i + 1)) for i in [0, 1, 2]])),
};

// `game` is the finished game.
function(game)
  local root = game.music.root;
  slot.bonus.game(game.rules.featureRules.choice.id, 'GruntavelBonus', 'market', scene(game), sounds={
    bonus_intro: sound.sparkle(root + 24),
    bonus_select: sound.music(root + 5, 132, lead=sound.instruments.piano, seed=game.rules.id + 2),
    bonus_click: sound.win(root + 17, 6, sound.instruments.bell),
  } + { ['bonus_outro' + (i + 1)]: sound.fanfare(root + [0, 2, 5][i]) for i in [0, 1, 2] })

// Kastiloo's meter: the wizards on the reels hatch a dragon's egg in four stages, and the dragon brings free spins.
// The egg hangs on a banner beside the machine.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local EGG = { x: -78, y: 246 };
local CHANGE_FRAMES = 20;

local outline = 'M0 -50C24 -50 39 -14 39 12C39 36 22 50 0 50C-22 50 -39 36 -39 12C-39 -14 -24 -50 0 -50Z';
local shell(path, tone) = { path: path, fill: { radial: [tone.light, tone.mid, tone.dark], center: [0.38, 0.3], radius: 0.8 }, stroke: [tone.edge, 2.5] };
local spots(list) = [{ ellipse: spot, fill: '#ffe27a', alpha: 0.85 } for spot in list];
local lowSpots = spots([[-17, 27, 7, 6], [16, 31, 5, 4]]);
local egg(tone, cracks=[]) = { draw: [shell(outline, tone)] + lowSpots + spots([[14, -14, 6, 7], [-12, -22, 4, 5], [2, 8, 4, 4]]) + [
  { path: crack, stroke: stroke }
  for crack in cracks
  for stroke in [['#ff9a2e', 5], ['#fffbe0', 2]]
] };
local topCrack = 'M4 -48L-4 -32L8 -22L-2 -8';

local STAGES = [
  { name: 'ASLEEP', art: egg(kit.teal), motion(art):: kit.pulse(art, 1.04, 70) },
  { name: 'STIRRING', art: egg(kit.blue, [topCrack]), motion(art):: kit.sway(art, 5, 50) },
  {
    name: 'CRACKING',
    art: egg(kit.purple, [topCrack, 'M-37 6L-22 -4L-12 10L-2 -8L12 8L24 -4L37 8', 'M12 8L5 22L12 36']),
    motion(art):: kit.sway(art, 8, 20),
  },
  {
    name: 'HATCHING',
    art: [
      kit.at(kit.emoji('🐲', 76), 0, -20),
      { draw: [shell('M-39 8L-27 18L-14 6L0 19L13 6L26 18L39 8C40 36 22 50 0 50C-22 50 -40 36 -39 8Z', kit.purple)] + lowSpots },
    ],
    motion(art):: kit.bob(art, 6, 24),
  },
];
local count = std.length(STAGES);

{
  local game = self,
  local rule = game.rules.featureRules.hatching,
  local atEgg(art, y=0) = kit.at(art, EGG.x, EGG.y + y),

  local banner = { draw: [
    { rect: [x - 2, -500, 4, 410], fill: kit.trim, stroke: [kit.ink, 1] }
    for x in [-44, 44]
  ] + [
    { path: 'M-60 -96H60V162L0 190L-60 162Z', fill: [game.tone.mid, game.tone.dark, game.tone.edge], stroke: [kit.trim, 4] },
    { rect: [-68, -103, 136, 11, 5], fill: kit.gold, stroke: [kit.ink, 1.5] },
  ] },

  // A stage rests on its label. It springs in over the frames before that, and the first one also at the clip's end.
  local look(i, from, to) =
    local rest = 1 + i * CHANGE_FRAMES;
    [
      atEgg(kit.group(STAGES[i].motion(STAGES[i].art)), -4) { from: from, to: to }
      + if from == rest then {} else { scale: 0.4, brightness: 1, keys: [{ frame: to, scale: 1, brightness: 0, ease: 'backOut' }] },
      atEgg(kit.caption(STAGES[i].name, 18, 116), -72) { from: from, to: to },
      atEgg(kit.row(count, 20, function(pip) { circle: 6, fill: if pip <= i then kit.gold else game.tone.edge, stroke: [kit.trim, 1.5] }), 120) { from: from, to: to },
    ],
  local change(i) = 2 + i * CHANGE_FRAMES,

  bonuses+: [{ id: rule.id, type: 'freeSpin' }],
  params+: { free_spin_count: [rule.spins] },
  ruleNotes+: [count * rule.perStage + ' wilds, ' + rule.perStage + " for each stage, hatch the dragon's egg and win " + rule.spins + ' free spins.'],
  sounds+: { featureCollected: kit.sound.fanfare(game.music.root + 7) },
  assets+: {
    CollectFemberloFeature: {
      frames: count * CHANGE_FRAMES,
      labels: kit.times(count, function(i) ['stage' + i, 1 + i * CHANGE_FRAMES]),
      actions: [{ frame: 1, input: false }],
      children: [atEgg(banner), atEgg(kit.title(rule.spins + ' FREE SPINS', 16, 116), 146), atEgg(kit.glow(58, game.accent.light), -4)]
                + look(0, 1, 1)
                + std.flattenArrays(kit.times(count - 1, function(i) look(i + 1, change(i), change(i + 1) - 1)))
                + look(0, change(count - 1), count * CHANGE_FRAMES)
                + [
                  atEgg(kit.well(104, 36, game.tone), 82),
                  atEgg(kit.emoji('🧙', 30), 82) { x+: -33 },
                  kit.named('txtCount', kit.number('', 23, 66, kit.gold), EGG.x + 17, EGG.y + 82),
                  kit.named('mcIncrease', { frames: 22, children: [
                    kit.group(kit.glow(84)) { from: 2, to: 21, alpha: 0, keys: [{ frame: 6, alpha: 0.9 }, { frame: 21, alpha: 0 }] },
                    kit.burst(90, 12, 20) { from: 2, to: 21 },
                  ] }, EGG.x, EGG.y - 4),
                ],
    },
    FreeRotationStart: slot.freeSpins.startWindow(game, 'IT HAS HATCHED', kit.emoji('🐉', 116), 'A gift from your dragon'),
    FreeRotationResults: slot.freeSpins.results(game),
  },
}

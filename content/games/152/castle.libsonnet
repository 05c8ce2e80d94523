// Kastiloo's castle gates: four castles win free spins, and the castles and wizards on the screen are counted into
// points that choose how many. The tally hangs over the reels until the first free spin.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

{
  local game = self,
  local rule = game.rules.featureRules.freeSpins,
  // In the window that starts the run, between its count and its button, where it leaves the HUD below the machine
  // uncovered: the window is nearly as tall as the machine.
  local TALLY_Y = m.centerY + 79,
  local tally = [
    kit.at(kit.slab(420, 40, kit.purple, 16), m.centerX, TALLY_Y),
    kit.at(kit.caption('CASTLE POINTS WIN', 18, 190), m.centerX - 100, TALLY_Y + 2),
    kit.named('txtCount', kit.number('', 28, 70, kit.gold), m.centerX + 30, TALLY_Y),
    kit.at(kit.caption('FREE SPINS', 18, 120), m.centerX + 130, TALLY_Y + 2),
  ],

  bonuses+: [{ id: rule.id, type: 'freeSpin' }],
  ruleNotes+: [
    std.toString(rule.count) + ' castles open the gates. Every castle on the screen counts 1 point and every wizard 2: '
    + std.join(', ', [std.toString(rule.base + i) + ' points win ' + rule.spins[i] for i in std.range(0, std.length(rule.spins) - 2)])
    + ' and ' + (rule.base + std.length(rule.spins) - 1) + ' or more win ' + rule.spins[std.length(rule.spins) - 1] + ' free spins.',
  ],
  assets+: {
    FreespinsKastilooFeature: [],
    popupCollectAlt: { actions: [{ frame: 1, input: false }], children: tally },
    // The tally takes the place of its words.
    FreeRotationStart2: slot.freeSpins.startWindow(game, 'THE GATES OPEN', kit.emoji('🏰', 116), ''),
  },
}

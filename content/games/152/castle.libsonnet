// Kastiloo's castle gates: four castles win free spins, and the castles and wizards on the screen are counted into
// points that choose how many. The tally hangs over the reels until the first free spin.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

{
  local game = self,
  local rule = game.rules.featureRules.freeSpins,
  // Below the window that starts the run.
  local tally = [
    kit.at(kit.slab(420, 56, kit.purple, 20), m.centerX, 486),
    kit.at(kit.caption('CASTLE POINTS WIN', 18, 190), m.centerX - 100, 488),
    kit.named('txtCount', kit.number('', 30, 70, kit.gold), m.centerX + 30, 486),
    kit.at(kit.caption('FREE SPINS', 18, 120), m.centerX + 130, 488),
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
    FreeRotationStart2: slot.freeSpins.startWindow(game, 'THE GATES OPEN', kit.emoji('🏰', 116), 'Your castle points chose these spins'),
  },
}

// The meter of winning boards beside the reels: a lamp for each board of one spin's chain, from 1 to 11, with the
// free spins that a chain of that length wins. Its frame k + 1, labelled k, shows k lamps lit.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

{
  local game = self,
  local spins = game.rules.featureRules.chain.spins,
  local SETS = 11,
  local rungY(i) = 182 - 34 * i,
  local lamp(i) = [
    kit.at(kit.well(96, 31, game.tone, 10), 0, rungY(i)),
    kit.at(kit.caption(if spins[i + 1] > 0 then (i + 1) + ' · ' + spins[i + 1] + ' FS' else '' + (i + 1), 15, 92), 0, rungY(i)),
  ],
  local lit(i) = kit.at(kit.group([
    kit.glow(46),
    kit.slab(100, 33, if spins[i + 1] > 0 then kit.orange else kit.purple, 10),
    kit.caption(if spins[i + 1] > 0 then (i + 1) + ' · ' + spins[i + 1] + ' FS' else '' + (i + 1), 15, 92),
  ]), 0, rungY(i)) { from: i + 2 },
  local board = game.popups.sign(430,
                                 [kit.at(kit.caption('CHAIN', 19, 116), 0, -194)]
                                 + std.flattenArrays([lamp(i) for i in std.range(0, SETS - 1)])
                                 + [lit(i) for i in std.range(0, SETS - 1)]
                                 + [kit.named('mc_flash', { frames: 10, stop: 1, children: [kit.glow(120) { keys: [{ frame: 1, alpha: 0 }, { frame: 3, alpha: 1 }, { frame: 10, alpha: 0 }] }] })],
                                 m.centerY),
  assets+: {
    VelquistFeature: { frames: SETS + 1, stop: true, labels: [['' + sets, sets + 1] for sets in std.range(1, SETS)], children: board },
    FreeRotationStart: slot.freeSpins.startWindow(game, 'CHAIN REACTION', 'Symbol2', 'Five winning boards in one spin!'),
    FreeRotationResults: slot.freeSpins.results(game),
  },
  bonuses+: [{ id: game.rules.featureRules.chain.id, type: 'freeSpin' }],
  sounds+: { ['FreeSpinWin' + sets]: kit.sound.win(game.music.root + sets, 3, kit.sound.instruments.bell) for sets in std.range(1, SETS) },
  ruleNotes+: ['Five winning boards in one spin win 3 free spins, and eleven win 50.'],
}

// Ostrival whose free spins are bonus 3, as in the games whose features keep 2 and 4 for runs of their own, and whose
// wins show all at once, which tells the features as it draws them. The configuration is "test/spins3/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'spins3', {
  rules+: { featureRules+: { freeSpins+: { id: 3 } } },
  params+: { animationType: 'simple' },
})

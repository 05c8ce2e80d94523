// The least that a test's game can be: Ostrival with one asset and one parameter changed. Its configuration is
// "test/variant/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'variant', {
  assets+: { Header: [kit.at(kit.title('TEST GAME'), slot.metrics.centerX, 26)] },
  params+: { enable_stop: false },
})

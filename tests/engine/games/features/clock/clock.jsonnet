local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'clock', (import '../common/art.libsonnet').clock)

local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/152/game.libsonnet', 'nudge', (import '../common/art.libsonnet').nudge)

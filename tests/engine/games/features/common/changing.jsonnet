local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'changing', (import 'art.libsonnet').changing)

local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/186/game.libsonnet', 'bonusnudge', (import '../common/art.libsonnet').bonusNudge)

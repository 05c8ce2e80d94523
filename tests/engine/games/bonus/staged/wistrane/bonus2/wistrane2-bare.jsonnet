// The same without the flying clips: "test/wistrane2-bare/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'wistrane2-bare', (import 'wistrane2.libsonnet')('bare', false))

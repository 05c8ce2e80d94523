// Games with the art of every staged fixed respin. Without a variant's marker asset they play the one with a header.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local staged = slot.respins.staged {
  local game = self,
  bonuses: [{ id: 4, type: 'respin_fixed', is_skip_all: true }],
  assets+: {
    RespinHeader: game.popups.banner('RESPINS'),
    ExtraRespinAnimation: kit.popup(kit.named('mcText', game.popups.amount('txtValue', 124, 22, 0, 0), -72, 330), 'opened'),
  },
};

slot.variant(import 'games/186/game.libsonnet', 'staged', staged { assets+: { RespinInfo: super.RespinInfo } })
+ slot.variant(import 'games/152/game.libsonnet', 'stagedsimple', staged)

// Ostrival whose HUD also has the animated win text, "TxtWinAnim": it opens to "pause" and holds the win there. The
// configuration is "test/animated-win/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local animatedWin = kit.named('TxtWinAnim', kit.timeline([['open', 4], ['pause', 5]], [
  kit.named('winTextFieldContainer', { children: [kit.named('winTextField', kit.label('', 20, 200, kit.gold))] }),
]), 790, -40);

slot.variant(import 'games/151/game.libsonnet', 'animated-win', {
  assets+: { Hud+: { children+: [animatedWin] } },
})

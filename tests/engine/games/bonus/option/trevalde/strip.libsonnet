// Trevalde's strip of eight option clips, its highlight, and its three pop-ups, for the phone and the desktop.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local optionClip = { frames: 8, children: [
  kit.slab(300, 34, kit.blue, 8),
  kit.named('mcTxt', [kit.named('txtCaption', kit.caption('', 18, 280))]),
] };
local strip = kit.named('mcOptions', kit.timeline([['move', 6]], [
  kit.named('mcOption' + k, optionClip, 0, -38 + 37.75 * k)
  for k in std.range(0, 7)
]), 0, -200);
local prizePopup(name) = kit.named(name, kit.timeline([['show', 1]], [
  kit.window(520, 260, 'YOU WIN'),
  kit.named('txtWin', kit.title('', 30, 480), 0, -10),
  kit.named('btn', kit.button('COLLECT'), 0, 80),
]));
[slot.bonus.backdrop(kit.night)] + slot.bonus.centered([
  strip,
  kit.named('mcSelect', [kit.named('mcHighlight', kit.timeline([['light', 6]], [kit.glow(120)]))], 0, -200 + 115),
  kit.named('btn', kit.button('STOP'), 0, 200),
  prizePopup('popupFreespins'),
  prizePopup('popupCoins'),
  kit.named('popupIntro', [kit.window(520, 260, 'SPIN THE OPTIONS'), kit.named('btn', kit.button('START'), 0, 80)]),
])

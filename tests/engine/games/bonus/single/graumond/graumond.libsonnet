// Graumond's five heroes, for the phone and the desktop, and the five weapons that the player drags onto them, in the
// machine's own coordinates.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local heroX(n) = 75 + (n - 1) * 150;
[slot.bonus.backdrop(kit.orange)] + [
  kit.named('hover%d' % n, kit.hitArea(130, 170), heroX(n), 200)
  for n in std.range(1, 5)
] + [
  kit.named('hero%d' % n, { frames: 1, children: [kit.emoji(['🧙', '🧝', '🧛', '🧜', '🧚'][n - 1], 110)] }, heroX(n), 200)
  for n in std.range(1, 5)
] + [
  kit.named('shield%d' % n, { frames: 1, children: [kit.emoji('🛡️', 50)] }, heroX(n), 300)
  for n in std.range(1, 5)
] + [
  kit.named('coef%d' % n, { frames: 1, children: [kit.named('caption', kit.caption('', 24, 120))] }, heroX(n), 90)
  for n in std.range(1, 5)
] + [
  kit.named('item%d' % n, { frames: 1, children: [kit.emoji(['🗡️', '🏹', '🪓', '🔱', '🔨'][n - 1], 80)] }, heroX(n), 480)
  for n in std.range(1, 5)
] + [
  kit.named('icoef%d' % n, { frames: 1, children: [kit.named('caption', kit.caption('', 22, 100))] }, heroX(n), 540)
  for n in std.range(1, 5)
] + [
  kit.named('caption', { frames: 1, children: [kit.label('DRAG A WEAPON TO EACH HERO', 24, 600)] }, 375, 400),
  kit.named('popupstart', [kit.window(520, 260, 'ARM THE HEROES'), kit.named('btnStart', kit.button('START'), 0, 70)], 640, 360),
  kit.named('popupend', [
    kit.window(520, 260, 'YOU WON'),
    kit.named('TxtWinBonusGame', kit.title('', 40, 440)),
    kit.named('BtnNext', kit.button('COLLECT'), 0, 80),
  ], 640, 360),
]

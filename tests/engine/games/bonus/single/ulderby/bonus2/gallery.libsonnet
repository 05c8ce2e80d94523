// Ulderby's shooting gallery, for the phone and the desktop: seven spots for bears and five targets that travel along
// their paths.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local hitAnimation = kit.timeline([['idle', 1], ['hit', 12]], [
  kit.named('mcTxt', [kit.named('txtValue', kit.caption('', 24, 180))], 0, -70) { from: 'hit' },
]);
local galleryTarget(emoji, from, to) = {
  frames: 100,
  local path = { x: from[0], y: from[1], keys: [{ frame: 100, x: to[0], y: to[1] }] },
  children: [
    kit.group([kit.emoji(emoji, 90), kit.hitArea(110, 110)]) + path,
    kit.named('mcAnimation', hitAnimation) + path,
  ],
};
[slot.bonus.backdrop(kit.green)] + slot.bonus.centered(
  [kit.named('targetBear%d' % i, galleryTarget('🐻', [0, 40], [0, -40]), (i - 3) * 170, 180) for i in std.range(0, 6)]
  + [kit.named('targetMoving%d' % i, galleryTarget('🦆', [-500, 0], [500, 0]), 0, -200 + i * 70) for i in std.range(0, 4)]
  + [
    kit.named('mcAim', [kit.at(kit.emoji('🎯', 28), 16, 16)]),
    kit.named('mcHole', { frames: 3, children: [kit.emoji('🕳️', 30)] }),
    kit.named('mcExplosion', { frames: 8, children: [kit.emoji('💥', 60)] }),
    kit.at(kit.label('BULLETS', 20, 160), -450, -300),
    kit.named('txtBullets', kit.number('', 32, 160), -450, -260),
    kit.at(kit.label('TOTAL WIN', 20, 200), 450, -300),
    kit.named('txtWin', kit.number('', 32, 240), 450, -260),
    kit.named('mcIntro', [kit.window(520, 260, 'SHOOTING GALLERY'), kit.named('btnStart', kit.button('START'), 0, 70)]),
    kit.named('mcOutro', [
      kit.window(520, 260, 'YOU WON'),
      kit.named('txtWinBonusGame', kit.title('', 40, 440), 0, 0),
      kit.named('btnCollect', kit.button('COLLECT'), 0, 80),
    ]),
  ]
)

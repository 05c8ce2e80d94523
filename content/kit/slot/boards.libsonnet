// Pick boards: the timelines and the named parts that their games look for. All is centred on its origin.
local kit = import '../kit.libsonnet';

{
  prizeKinds:: ['_coins', '_picks', '_multiplier', '_jackpot'],

  // The sections of `kit.timeline` with which every target begins, and the keys that lift its art under the pointer.
  hover:: [['up', 1, 'stop'], ['rolling_over', 4], ['over', 1, 'stop'], ['rolling_out', 4], ['out', 1, 'stop']],
  hoverKeys:: [{ frame: 'over', scale: 1.08, ease: 'quadOut' }, { frame: 'out', scale: 1 }],
  // A run for the picked target and one for those passed over, for each suffix.
  results(suffixes, winFrames, loseFrames):: [
    section
    for suffix in suffixes
    for run in [['win', winFrames], ['lose', loseFrames]]
    for section in [[run[0] + suffix, run[1]], [run[0] + suffix + '_end', 1, 'stop']]
  ],
  targets(target, count, columns, stepX, stepY):: kit.pickBoard(target, count, columns, stepX, stepY, 'mcTarget', 0),

  // A prize that springs up, brightly when won and dimly when missed. `pictures` has art for each of `prizeKinds`.
  prize(pictures, amount)::
    local keys(kinds) = [
      key
      for kind in kinds
      for run in [['win', 1, 0], ['lose', 0.8, -0.35]]
      for key in [
        { frame: run[0] + kind, scale: 0.2, brightness: run[2], ease: 'hold' },
        { frame: run[0] + kind + '_end', scale: run[1], ease: 'backOut' },
      ]
    ];
    kit.timeline($.results($.prizeKinds, 12, 8), [
      kit.group(pictures[kind]) { from: 'win' + kind, to: 'lose' + kind + '_end', keys: keys([kind]) }
      for kind in $.prizeKinds
    ] + [{ name: 'mcText', children: [kit.named('txtValue', amount)], keys: keys($.prizeKinds) }]),

  // The children of a status bar for one figure: its caption, the field "txt" + name and the flash "mcBoom" + name.
  figure(name, caption, picture, tone, x, y):: [
    kit.at(part, x, y)
    for part in [
      kit.panel(136, 128, tone, 18, 4),
      kit.at(picture, 0, -52),
      kit.at(kit.label(caption, 16, 126), 0, -10),
      kit.at(kit.well(112, 44, tone), 0, 29),
      kit.named('txt' + name, kit.number('', 28, 108), 0, 29),
      kit.named('mcBoom' + name, { frames: 20, stop: 1, children: [
        kit.glow(80) { from: 2, keys: [{ frame: 20, alpha: 0 }] },
        kit.burst(90, 10, 19) { from: 2 },
      ] }, 0, 29),
    ]
  ],

  // The pop-up that works out coins times bet times multiplier.
  outro(title, tone, accent)::
    local factor(name, caption, x) = [
      kit.at(kit.label(caption, 17, 150), x, -104),
      kit.at(kit.well(140, 50, tone), x, -62),
      kit.named(name, kit.number('', 30, 134), x, -62),
    ];
    [kit.shade(1800, 1100, '#05010fb0'), kit.glow(420, accent.light)] + kit.window(620, 380, title, tone, accent).children
    + factor('txtCoins', 'COINS', -190) + factor('txtBet', 'LINE BET', 0) + factor('txtMultiplier', 'MULTIPLIER', 190)
    + [kit.at(kit.icon('close', 22, '#ffd94a'), x, -62) for x in [-95, 95]]
    + [kit.at(kit.coinPile(3, 20), x, 42) for x in [-232, 232]] + [
      kit.at(kit.label('TOTAL WIN', 18, 200), 0, -12),
      kit.at(kit.well(340, 72, tone), 0, 42),
      kit.named('txtTotalWin', kit.title('', 52, 330), 0, 46),
      kit.named('btnCollect', kit.button('COLLECT', 240, 64), 0, 130),
    ],
}

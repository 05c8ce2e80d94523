// Oblunde's box office: a ticket for each reel, punched by the tickets that land on it. With all five punched through,
// the box office pays the coins on its counter. The tickets hang in the strip left of the machine.
local kit = import 'kit/kit.libsonnet';

local X = -70;
local TOP = 150;
local STEP = 70;
local FLASH_FRAMES = 14;
local COLLECT_FRAMES = 30;
local TONES = [kit.red, kit.yellow, kit.teal, kit.pink, kit.orange];

{
  local game = self,
  local rule = game.rules.featureRules.tickets,
  local holes = rule.punches,
  local holeX(i) = (i - (holes - 1) / 2) * 20 + 8,

  // A ticket with a stub on its left and a row of holes, the first `punched` of them punched out.
  local ticket(tone, punched) = [
    { path: 'M-58 -29H58V-10A10 10 0 0 0 58 10V29H-58V10A10 10 0 0 0 -58 -10Z', fill: [tone.light, tone.mid, tone.dark], stroke: [tone.edge, 2.5] },
    { path: 'M-30 -24V24', stroke: [tone.edge, 1.5], alpha: 0.7 },
    kit.at(kit.emoji('🎟️', 30), -44, 0),
    kit.at(kit.label('ADMIT ONE', 11, 80, kit.ink), 10, -17),
  ] + [
    if i < punched then
      kit.at({ draw: [{ circle: 8, fill: '#1b0712', stroke: [kit.gold, 2] }, { star: [5, 6, 2.6], fill: kit.gold }] }, holeX(i), 5)
    else
      kit.at({ circle: 7, fill: '#ffffff55', stroke: [tone.edge, 1.5] }, holeX(i), 5)
    for i in std.range(0, holes - 1)
  ],

  local flash = {
    frames: FLASH_FRAMES,
    stop: 1,
    children: [
      kit.group(kit.glow(70, '#fff6c0')) { from: 2, to: FLASH_FRAMES, alpha: 0, scaleY: 0.6, keys: [{ frame: 5, alpha: 0.9 }, { frame: FLASH_FRAMES, alpha: 0 }] },
      kit.burst(60, 8, FLASH_FRAMES - 2) { from: 2, to: FLASH_FRAMES },
    ],
  },

  local coupon(index) = kit.named('couponItem' + (index + 1), kit.states(
    [['charge_' + punched, ticket(TONES[index], punched)] for punched in std.range(0, holes)],
    [kit.named('flash', flash)]
  ), X, TOP + index * STEP),

  local board = { draw: [
    { path: 'M-64 -70H64V396H-64Z', fill: [game.tone.mid, game.tone.dark, game.tone.edge], stroke: [kit.trim, 4] },
    { rect: [-70, -78, 140, 12, 5], fill: kit.gold, stroke: [kit.ink, 1.5] },
  ] },

  ruleNotes+: [
    'Each 🎟️ in the middle row punches the ticket of its reel. Punch all five tickets ' + holes +
    ' times and the box office pays the coins on its counter.',
  ],
  sounds+: { wildReelCollected: kit.sound.fanfare(game.music.root + 7), wildReelCoins: kit.sound.coins(16) },
  assets+: {
    CollectCouponFeature: {
      children: [
        kit.at(board, X, TOP - 80),
        kit.at(kit.title('BOX OFFICE', 17, 120), X, TOP - 124),
        kit.at(kit.well(112, 36, game.tone), X, TOP - 78),
        kit.named('textCounter', kit.number('', 22, 104, kit.gold), X, TOP - 78),
      ] + [coupon(index) for index in std.range(0, 4)] + [
        kit.named('collectAnimation', {
          frames: COLLECT_FRAMES,
          stop: 1,
          children: [
            kit.at(kit.glow(120, game.accent.light), X, TOP + 2 * STEP) { from: 2, to: COLLECT_FRAMES, alpha: 0, keys: [{ frame: 8, alpha: 1 }, { frame: COLLECT_FRAMES, alpha: 0 }] },
            kit.at(kit.burst(150, 14, COLLECT_FRAMES - 2, kit.coin(16)), X, TOP + 2 * STEP) { from: 2, to: COLLECT_FRAMES },
          ],
        }),
      ],
    },
    popupCollect: game.popups.dialog('BOX OFFICE', [
      kit.at(kit.bob(kit.emoji('🎟️', 92), 6), -160, -24),
      kit.at(kit.paragraph('Every ticket is punched through! The box office pays out the coins on its counter.', 24, 300, 120), 60, -26),
      kit.named('featureCollect', kit.button('COLLECT', 240, 68), 0, 98),
    ]),
  },
}

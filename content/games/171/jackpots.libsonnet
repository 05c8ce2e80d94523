// Renquish's two jackpots: plaques that show each one's amount and last winner, and the Wheel of Fortune whose sectors
// pay coins or a jackpot.
local kit = import 'kit/kit.libsonnet';
local m = import 'kit/slot/metrics.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local NAMES = ['MINI', 'MAXI'];
local TONES = [kit.blue, kit.red];
local BETS = [1, 10];

// A plaque beside the title: the amount, the winner's face and name, a banner when somebody new has won it, and a veil
// while the bet is too low for it.
local plaque(game, i) = {
  frames: 2,
  labels: { enabled: 1, disabled: 2 },
  stop: true,
  children: [
    kit.slab(236, 64, TONES[i], 14),
    kit.at(kit.caption(NAMES[i], 16, 70, TONES[i].edge), -76, -17),
    kit.named('mcJackpot', [
      kit.at(kit.well(150, 26, game.tone, 9), 34, -15),
      kit.named('txtValue', kit.number('', 18, 146, kit.gold), 34, -15),
      kit.at(kit.disc(17, game.tone), -92, 12),
      // The server's pictures of players are 50 pixels square: one fills the disc, cut round.
      kit.named('avatarMask', { circle: [-92, 12, 15], fill: '#fff' }),
      kit.named('mcAvatarHolder', { children: [], scale: 0.62, maskedBy: 'avatarMask' }, -107.5, -3.5),
      kit.named('txtName', kit.label('', 14, 170), 16, 14),
    ]),
    kit.named('mcNextWinner', { frames: 60, labels: { change_winner: 20 }, stop: [1, 60], children: [
      kit.group([kit.slab(236, 64, kit.green, 14), kit.at(kit.caption('NEW WINNER!', 20, 220), 0, 2)]) {
        from: 2,
        to: 59,
        alpha: 0,
        keys: [{ frame: 10, alpha: 1 }, { frame: 48 }, { frame: 59, alpha: 0 }],
      },
    ] }),
    // It hides the amount and the winner, whose texts would show through beneath its words.
    kit.named('mcNotAvailable', { frames: 16, stop: 16, children: [
      kit.group([
        kit.slab(236, 64, kit.night, 14),
        kit.at(kit.caption(NAMES[i], 14, 100, TONES[i].edge), 0, -13),
        kit.at(kit.caption('BET ' + BETS[i] + ' A LINE', 16, 220), 0, 10),
      ]) {
        scale: 0.6,
        keys: [{ frame: 12, scale: 1, ease: 'backOut' }],
      },
    ] }) { from: 2 },
  ],
};

local panels(game) = {
  assets+: {
    RenquishJackpotFeature: [
      kit.named(['mcJackpotMini', 'mcJackpotMaxi'][i], plaque(game, i), m.centerX + (2 * i - 1) * 292, 26)
      for i in [0, 1]
    ],
  },
  ruleNotes+: [
    'The crowned sectors of the Wheel of Fortune win the jackpots: the Mini at any bet, the Maxi from 10 a line.',
    'The plaques show who won each jackpot last.',
  ],
};

// Sector k, from 1, comes to rest under the pointer when the wheel has turned 45 k - 22.5 degrees.
local RADIUS = 210;
// The wheel is drawn at RADIUS and shown smaller, so that it stays in view both at rest above the bonus bar and when it
// rises at the result: the game lifts it by half its height, which its turned square of art makes up to 1.38 radii.
local SCALE = 0.65;
local SHOWN_RADIUS = RADIUS * SCALE;
local WHEEL_Y = m.centerY + 56;
// What lies over the wheel lets a tap through to it: the hub is where a player taps first.
local untouchable(art) = kit.group(art) { actions: [{ frame: 1, input: false }] };
local STEP = 45;
local faceOf(sector) =
  if 'jackpot' in sector then [kit.at(kit.emoji('👑', 44), 0, -RADIUS * 0.74), kit.at(kit.caption(NAMES[sector.jackpot], 17, 80), 0, -RADIUS * 0.52)]
  else [kit.at(kit.coinPile(2, 12), 0, -RADIUS * 0.74), kit.at(kit.caption('×' + sector.coins, 22, 80), 0, -RADIUS * 0.52)];
local wheelFace(sectors, lit) = {
  children: [{ draw: [
    local tone = if 'jackpot' in sectors[k] then TONES[sectors[k].jackpot] else [kit.orange, kit.purple][k % 2];
    {
      wedge: [0, RADIUS, -STEP / 2, STEP / 2],
      rotation: -(STEP * (k + 1) - STEP / 2),
      fill: [tone.light, tone.mid, tone.dark],
      stroke: ['#ffe9a0', 3],
      alpha: if lit || !('jackpot' in sectors[k]) || sectors[k].jackpot == 0 then 1 else 0.35,
    }
    for k in std.range(0, std.length(sectors) - 1)
  ] }] + [kit.group(faceOf(sectors[k])) { rotation: -(STEP * (k + 1) - STEP / 2) } for k in std.range(0, std.length(sectors) - 1)],
};

local wheelScene(game, rule) =
  local sectors = rule.sectors;
  local popupWindow(title) = kit.popup([
    kit.window(460, 300, title, game.tone, game.accent),
    kit.at(kit.well(300, 70, game.tone), 0, 10),
  ], 'shown', 'hide');
  local sections = [
    ['intro', 20],
    ['init_wheel', 16],
    ['press_to_start', 1, 'stop'],
    ['game', 1, 'stop'],
    ['turning', 10],
    ['win', 1, 'stop'],
    ['win_popup', 12],
    ['win_popup_end', 1, 'stop'],
    ['jackpot_popup', 12],
    ['jackpot_popup_end', 1, 'stop'],
  ];
  { children: [
    slot.bonus.backdrop(game.tone),
    kit.named('mcWheelContainer', kit.timeline(sections, [
      untouchable(kit.glow(SHOWN_RADIUS * 1.7, game.accent.light)),
      kit.named('mcWheel', {
        frames: 2,
        labels: { jackpot_mini: 1, jackpot_maxi: 2 },
        stop: true,
        alpha: 0,
        scale: SCALE,
        children: [kit.frames([wheelFace(sectors, false), wheelFace(sectors, true)]), kit.named('mcHitArea', kit.hitArea(2 * RADIUS, 2 * RADIUS))],
      }),
      // The rim, which the game does not move, gives way as the wheel rises to the prize.
      untouchable(kit.wheelRim(RADIUS)) { scale: SCALE, keys: [{ frame: 'win' }, { frame: 'win_popup+6', alpha: 0 }] },
      kit.named('mcArrow', untouchable([
        // The hint sits on a plate of its own, which the light behind the wheel would otherwise wash out, and only
        // swells a little, so that it can be read at any moment.
        kit.at(kit.pulse([kit.slab(400, 50, kit.red, 18), kit.at(kit.caption('TAP THE WHEEL TO SPIN', 28, 376, kit.red.edge), 0, 2)], 1.06, 30), 0, -SHOWN_RADIUS - 64),
        kit.disc(RADIUS / 6 * SCALE, kit.red),
        kit.caption('SPIN', 12, 40),
      ])) { from: 'press_to_start', to: 'game' },
      kit.at(kit.script('Wheel of\nFortune', 50, 250), -370, -110),
      kit.at(kit.bob(kit.emoji(game.mascot, 130), 8), -370, 90),
      kit.at(kit.bob(kit.emoji('💰', 120), 6), 370, 90),
      kit.at(kit.emoji('👑', 90), 370, -100),
      kit.group([popupWindow('YOU WIN')]) { from: 'win_popup', to: 'win_popup_end' },
      kit.group([popupWindow('JACKPOT!')]) { from: 'jackpot_popup', to: 'jackpot_popup_end' },
      kit.named('mcJackpotType', kit.frames([kit.caption('MINI JACKPOT', 24, 300), kit.caption('MAXI JACKPOT', 24, 300)]), 0, -50) { from: 'jackpot_popup' },
      kit.named('mcJackpotWinValue', [kit.named('txtValue', kit.number('', 40, 280, kit.gold))], 0, 10) { from: 'win_popup' },
      kit.named('btnCollect', kit.button('COLLECT', 220, 60), 0, 96) { from: 'win_popup' },
    ]), m.centerX, WHEEL_Y),
  ] };

local wheel(game) =
  local rule = game.rules.featureRules.wheel, root = game.music.root;
  slot.bonus.game(rule.id, 'RenquishWheelBonus', 'fortune', wheelScene(game, rule), { need_hide_hud: true }, sounds={
    bonus_intro: sound.fanfare(root),
    bonus_popup_win: sound.win(root + 12, 7),
    bonus_popup_jackpot: sound.win(root + 12, 9, sound.instruments.brass),
    bonus_spin: sound.whirr(8, root + 5),
    bonus_stop: sound.thud(root - 5),
    bonus_click: sound.click(),
  }) + {
    ruleNotes+: ['Three compasses turn the Wheel of Fortune. Its sectors pay coins times the bet, or a jackpot.'],
  };

{ panels: panels, wheel: wheel }

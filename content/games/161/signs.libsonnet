// Ombresk's sign wheel. A super wild on the third reel brings up a wheel of the twelve star signs; it turns and stops
// on a sign of the element that the server chose, whose three signs light up while the rest fade, and the marked
// cells on the reels turn wild.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

local RADIUS = 150;
local SIGN_COUNT = 12;
local STEP = 360 / SIGN_COUNT;
// The wheel turns anticlockwise at a steady pace, twice round before the first sign comes to the pointer.
local DEGREES_A_FRAME = 10;
local TURNS_BEFORE_STOP = 2;
local FRAMES_A_SIGN = STEP / DEGREES_A_FRAME;
local signFrame(sign) = 1 + (TURNS_BEFORE_STOP * 360 + (sign - 1) * STEP) / DEGREES_A_FRAME;
local WHEEL_FRAMES = signFrame(SIGN_COUNT);
local turning(angle) = { rotation: angle, keys: [
  { frame: 1, rotation: angle },
  { frame: WHEEL_FRAMES, rotation: angle - (WHEEL_FRAMES - 1) * DEGREES_A_FRAME },
] };

// The feature clip: the super wild flares, the wheel springs in, waits at "stop" while it turns, and shrinks away.
local PREPARE = 2;
local STOP = 24;
local LAST = 44;

{
  local game = self,

  // A sign on the wheel: it grows and glows when its element wins, and fades when another does.
  local signItem(sign) = {
    name: 'mcSign_' + sign,
    frames: 24,
    labels: [['show', 1], ['show_end', 12], ['hide', 13], ['hide_end', 24]],
    stop: true,
    children: [
      kit.at(kit.glow(44, game.signTone(sign + 3).light), 0, -RADIUS * 0.7)
      { alpha: 0, keys: [{ frame: 1, alpha: 0 }, { frame: 12, alpha: 1, ease: 'quadOut' }, { frame: 13, alpha: 0 }] },
      kit.named('mcSign', kit.frames([kit.emoji(symbol, 58) for symbol in game.signs]), 0, -RADIUS * 0.7)
      { keys: [{ frame: 1, scale: 1, alpha: 1 }, { frame: 12, scale: 1.35, ease: 'backOut' }, { frame: 13, scale: 1 }, { frame: 24, alpha: 0.3, ease: 'quadOut' }] },
    ],
  },

  local wheel = {
    name: 'mc_wheel',
    frames: WHEEL_FRAMES,
    labels: [['sign_' + sign, signFrame(sign)] for sign in std.range(1, SIGN_COUNT)],
    stop: [1],
    children: [kit.wheel(std.makeArray(SIGN_COUNT, function(i) []), RADIUS, game.signTones) + turning(0)]
              + [signItem(sign) + turning((sign - 1) * STEP) for sign in std.range(1, SIGN_COUNT)]
              + [kit.wheelRim(RADIUS), kit.at(kit.caption('THE STARS CHOOSE AN ELEMENT', 22, 420), 0, RADIUS + 40)],
  },

  // The flare over the super wild, one for each row of the third reel.
  local intro(row) = kit.named('mcIntro_' + row, { frames: 20, stop: [20], children: [
    kit.glow(110, kit.yellow.light) { alpha: 0, keys: [{ frame: 1, alpha: 0, scale: 0.5 }, { frame: 8, alpha: 1, scale: 1.2, ease: 'quadOut' }, { frame: 20, alpha: 0 }] },
    kit.burst(120, 12, 18) { from: 2, to: 19 },
  ] }, m.window.x + m.cell.width * 2.5, m.window.y + m.cell.height * (row + 0.5)),

  ruleNotes+: ['A SUPER wild on the third reel spins the sign wheel. It stops on one of the four elements, and every sign of that element on the reels turns wild.'],
  sounds+: {
    featureAnim: kit.sound.whoosh(),
    AngelFly: kit.sound.whirr(3, game.music.root + 7),
    FeatureSymbolWin: kit.sound.chime([79, 84, 88, 91]),
    featureCollected: kit.sound.sparkle(game.music.root + 19),
    reelCharging: kit.sound.whoosh(false),
  },
  assets+: {
    OmbreskSymbolsFeature: {
      frames: LAST,
      labels: [['prepare_wheel', PREPARE], ['stop', STOP]],
      stop: [LAST],
      children: [intro(row) for row in std.range(0, game.rules.rows - 1)] + [
        kit.at(kit.shade(m.window.width, m.window.height, '#02162bb0'), m.centerX, m.centerY)
        { alpha: 0, keys: [{ frame: 1, alpha: 0 }, { frame: 14, alpha: 1 }, { frame: STOP }, { frame: LAST, alpha: 0 }] },
        kit.at(wheel, m.centerX, m.centerY)
        { scale: 0.2, alpha: 0, keys: [
          { frame: 1, scale: 0.2, alpha: 0 },
          { frame: 10, scale: 0.2, alpha: 0 },
          { frame: 20, scale: 1, alpha: 1, ease: 'backOut' },
          { frame: STOP + 6 },
          { frame: LAST, scale: 0.2, alpha: 0, ease: 'backIn' },
        ] },
      ],
    },
    // A marked sign bursts and leaves the wild behind.
    SymbolToWild: game.inCell({ frames: 22, children: [
      kit.glow(90, kit.yellow.light) { keys: [{ frame: 1, alpha: 0, scale: 0.5 }, { frame: 8, alpha: 1, scale: 1.3 }, { frame: 22, alpha: 0 }] },
      kit.burst(90, 10, 16) { from: 3, to: 18 },
      kit.group([kit.emoji('🔱', 96), kit.at(kit.title('WILD', 30, 140), 0, 46)]) { alpha: 0, scale: 0.4, keys: [{ frame: 6, alpha: 0, scale: 0.4 }, { frame: 16, alpha: 1, scale: 1, ease: 'backOut' }] },
    ] }),
  },
}

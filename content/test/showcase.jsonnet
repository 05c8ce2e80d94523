// A movie that exercises the platform: nested labelled clips, a mask, a glowing text and a button. A click on "btnPlay"
// should send "mcPrize" to its label "win". The second movie is a sampler of the kit.
local kit = import 'kit/kit.libsonnet';

local prize = kit.timeline([['idle', 1, 'stop'], ['win', 40, 'stop']], [
  kit.halo(200) { during: 'win' },
  kit.named('mcChest', kit.states([['closed', kit.emoji('🎁', 150)], ['open', kit.coinPile(4, 30)]])) {
    keys: [{ frame: 'win' }, { frame: 'win+12', scale: 1.3, ease: 'backOut' }],
  },
  kit.burst(190, 14, 30) { from: 'win', to: 'win+29' },
  kit.named('txtWin', kit.title('1,000', 56, 300), 0, 130) { alpha: 0, keys: [{ frame: 'win+6' }, { frame: 'win+16', alpha: 1 }] },
]);

local ticker = {
  children: [{
    frames: 45,
    children: [kit.group(kit.row(8, 100, function(i) kit.gem(34, [kit.red, kit.blue][i & 1]))) { x: -100, keys: [{ frame: 45, x: 96 }] }],
  }],
  mask: { rect: kit.box(440, 84, 40), fill: '#fff' },
};

local tones = [kit.green, kit.red, kit.orange, kit.yellow, kit.blue, kit.teal, kit.purple, kit.pink];

{
  'showcase.movie': {
    root: [
      kit.at(kit.backdrop(kit.purple), 640, 360),
      kit.at(kit.window(760, 560, 'SHOWCASE'), 640, 380),
      kit.named('txtGlow', kit.script('Lucky you!', 56, 500), 640, 190) { filters: [{ glow: '#ff7ad9', blur: 18 }] },
      kit.named('mcPrize', 'Prize', 640, 320),
      kit.at(kit.well(448, 88, radius=44), 640, 530),
      kit.named('mcTicker', ticker, 640, 530),
      kit.named('btnPlay', kit.button('OPEN', 240, 72), 640, 650),
    ],
    exports: { Prize: prize },
    sounds: { win: kit.sound.win() },
  },
  'sampler.movie': { root: [
    kit.at(kit.backdrop(), 640, 360),
    kit.at(kit.row(8, 155, function(i) kit.button('PLAY', 144, 58, tones[i])), 640, 50),
    kit.at(kit.row(std.length(kit.iconNames), 62, function(i) kit.iconButton(kit.iconNames[i], 28, tones[i & 7])), 640, 125),
    kit.at(kit.row(4, 130, function(i) kit.tile(['🦁', '👑', '🍒', '🔔'][i], tones[i + 4])), 280, 240),
    kit.at(kit.row(3, 120, function(i) kit.letter(['A', 'K', '10'][i], tones[i])), 730, 240),
    kit.at(kit.row(4, 85, function(i) [kit.coin(32), kit.gem(), kit.star(36), kit.coinPile(3, 18)][i]), 1090, 240),
    kit.at([kit.wheel([100, 250, 500, 50, 1000, 75, 300, 150, 2000, 25, 400, 750], 165), kit.wheelRim(165)], 215, 520),
    kit.at(kit.window(420, 330, 'WELCOME') { children+: [
      kit.at(kit.paragraph('Here are some coins to get you started. Good luck!', 22, 340, 80), 0, -70),
      kit.at(kit.progressBar(320), 0, 0),
      kit.at(kit.toggle(kit.switchFace(true), kit.switchFace(false)), -100, 90),
      kit.at(kit.stateButton(kit.buttonFace('OK', 140)), 80, 90),
      kit.at(kit.closeButton(), 200, -155),
    ] }, 660, 530),
    kit.at(kit.pickBoard(kit.pickItem(kit.emoji('🎁', 110), kit.named('txt', kit.title('500', 40, 140))), 4, 2), 1090, 470),
    kit.at(kit.spinner(), 1090, 660),
  ] },
}

// What features lay over the machine: windows that wait for the player, announcements that pass, and signs beside it.
local kit = import '../kit.libsonnet';
local m = import 'metrics.libsonnet';
local window = m.window;

// Art that lets taps through to the reels.
local untouchable(art) = kit.group(art) { actions: [{ frame: 1, input: false }] };
// How far the middle of the free strip on either side lies from the machine's edge.
local SIDE = 72;

function(game) {
  local popups = self,

  // Over the shaded game. `children` are placed from the window's centre, and stay children of the pop-up itself; the
  // window stands `y` below the machine's middle.
  dialog(title, children, height=330, y=0)::
    local frame = kit.window(520, height, title, game.tone, game.accent).children;
    [kit.at(untouchable([kit.shade(1800, 1100, '#05010fa0'), kit.glow(400, game.accent.light)]), m.centerX, m.centerY)]
    + [kit.at(child, m.centerX, m.centerY + y) for child in frame + children],
  // A mascot, a few words and one button, which keeps its distance from the window's foot.
  prompt(title, words, button, caption, height=330, y=0):: popups.dialog(title, [
    kit.at(kit.bob(kit.emoji(game.mascot, 96), 6), -170, -22),
    kit.at(kit.paragraph(words, 24, 320, 120), 60, -26),
    kit.named(button, kit.button(caption, 240, 68), 0, height / 2 - 67),
  ], height, y),
  // A recess with a field of that name for an amount.
  amount(name, width, size, x, y, color='#fff'):: [
    kit.at(kit.well(width, size * 1.6, game.tone), x, y),
    kit.named(name, kit.number('', size, width - 10, color), x, y),
  ],

  // Words that spring up over the reels and go again.
  announcement(words, frames=40):: {
    frames: frames,
    actions: [{ frame: 1, input: false }],
    children: [
      kit.at([kit.scaled(kit.glow(100, game.accent.mid), 1) { scaleX: 3.4 }, kit.script(words, 96)], m.centerX, m.centerY) {
        scale: 0.3,
        alpha: 0,
        keys: [{ frame: 9, scale: 1, alpha: 1, ease: 'backOut' }, { frame: frames - 8 }, { frame: frames, scale: 1.3, alpha: 0 }],
      },
      kit.at(kit.burst(260, 14, 24), m.centerX, m.centerY) { from: 3, to: 26 },
    ],
  },
  // In the place of the game's title.
  banner(words):: [untouchable([kit.at(kit.ribbon(280, 50, kit.purple), m.centerX, 25), kit.at(kit.title(words, 32, 264), m.centerX, 27)])],
  // A small board to the left of the machine; its children are placed from its centre.
  // A `side` of 1 puts it in the strip right of the machine.
  sign(height, children, y=m.centerY - 110, side=-1)::
    local x = if side < 0 then -SIDE else m.width + SIDE;
    [kit.at(child, x, y) for child in [kit.panel(124, height, game.tone, 18, 4)] + children],

  // A light around the reel window.
  aura(tone):: [kit.blink({ draw: [
    { rect: [window.x - 2, window.y - 2, window.width + 4, window.height + 4, 6], stroke: stroke }
    for stroke in [[tone.mid + '50', 14], [tone.light, 5], ['#ffffff', 1.5]]
  ] }, 40, 0.45)],
  // The same scenery in another mood: everything but the machine's frame is tinted.
  mood(tone):: [
    {
      path: ['M-500 -300H1300V800H-500Z', 'M18 44H782Q804 44 804 66V454Q804 476 782 476H18Q-4 476 -4 454V66Q-4 44 18 44Z'],
      evenOdd: true,
      fill: [tone.edge + 'e0', tone.dark + 'b8', tone.mid + '70', tone.edge + 'b0'],
    },
    { rect: [window.x, window.y, window.width, window.height], fill: [tone.dark + 'd0', tone.mid + '90', tone.dark + 'd0'] },
    { draw: kit.times(game.rules.reels, function(reel) {
      rect: [window.x + reel * m.cell.width, window.y, m.cell.width, window.height],
      stroke: [kit.trim, 2.5],
    }) },
  ],
}

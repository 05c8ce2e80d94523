// The two pages of help over a slot game. The origin is the screen's top left corner; code moves "down" to its bottom,
// and on a screen that shows less of the art's height it shrinks the heading and the buttons to keep them apart.
local kit = import 'kit/kit.libsonnet';
local lobby = import 'kit/lobby.libsonnet';

local W = lobby.width;
local HUD = 80;

// A note whose pointer, `reach` to the side of its middle, touches (x, y) from below (1) or from above (-1).
local note(words, x, y, side, reach=0, width=230) = kit.at([
  kit.at(kit.panel(width, 72, kit.blue, 16, 3), -reach, side * 52),
  { polygon: [0, 0, 13, side * 18, -13, side * 18], fill: '#f6c544' },
  kit.at(kit.paragraph(words, 17, width - 20, 64, '#fff') { bold: true }, -reach, side * 52),
], x, y);
local top(words, x, reach=0, width=230) = note(words, x, lobby.headerHeight + 2, 1, reach, width) { during: 2 };
local bottom(words, x, reach=0) = note(words, x, -HUD - 2, -1, reach);
local heading(words, page) = kit.named('heading', kit.script(words, 60, 700), W / 2, 206) { during: page };

// The shade hangs from the bottom of the screen, so that it can leave the game's controls lit; a mask ends it at the top bar.
local belowHeader = { rect: [0, lobby.headerHeight, W, 2 * lobby.tallest], fill: '#0000' };
local down(page, lit, notes, words) = [
  { name: 'down', during: page, y: lobby.height, maskedBy: 'area' + page, children: [
    { rect: [0, -2 * lobby.tallest, W, 2 * lobby.tallest - lit], fill: '#05010fc8' },
  ] + notes + [kit.named('pageBtn', kit.button(words, 150, 50, kit.blue), W / 2, -HUD - 140)] },
  belowHeader { name: 'area' + page, during: page, fill: '#fff' },
];

{
  'art/tutorial.movie': {
    size: [W, lobby.height],
    exports: {
      TutorialSlotGameGraphic: {
        frames: 2,
        stop: true,
        // The game takes no taps meanwhile. The top bar does, so that the player can leave.
        children: [belowHeader] + down(1, HUD, [
          bottom('Choose your lines and your bet', 400, 60),
          bottom('Your win shows here', 627, 20),
          bottom('Tap to spin. Hold for auto spins', 942, 60),
        ], 'NEXT') + down(2, 0, [], 'BACK') + [
          heading('How to play', 1),
          heading('Good luck!', 2),
          top('Back to the lobby, with all your coins', 60, -64),
          top('Running low? Top up here', W / 2, width=180),
          top('See what each symbol pays', 982, 82, 200),
          kit.named('closeBtn', lobby.plainButton(kit.buttonFace('PLAY', 190, 56)), W / 2 + 130, 284),
          kit.named('dontShowAgainBtn', lobby.plainButton(kit.buttonFace('Do not show again', 230, 56, kit.purple, 21)), W / 2 - 110, 284),
        ],
      },
    },
  },
}

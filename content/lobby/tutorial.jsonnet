// The two pages of help over a slot game. The origin is the screen's top left corner; code moves "down" to its bottom.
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
local heading(words, page) = kit.at(kit.script(words, 60, 700), W / 2, 206) { during: page };

local down(page, notes, words) = { name: 'down', during: page, y: lobby.height, children: notes + [
  kit.named('pageBtn', kit.button(words, 150, 50, kit.blue), W / 2, -HUD - 140),
] };

{
  'art/tutorial.movie': {
    size: [W, lobby.height],
    exports: {
      TutorialSlotGameGraphic: {
        frames: 2,
        stop: true,
        children: [
          // The top bar stays free, so that the player can leave.
          { rect: [0, lobby.headerHeight, W, 2 * lobby.tallest], fill: '#05010fb0' },
          heading('How to play', 1),
          heading('Good luck!', 2),
          top('Back to the lobby, with all your coins', 60, -64),
          top('Running low? Top up here', W / 2, width=180),
          top('See what each symbol pays', 982, 82, 200),
          down(1, [
            bottom('Choose your lines and your bet', 400, 60),
            bottom('Your win shows here', 627, 20),
            bottom('Tap to spin. Hold for auto spins', 942, 60),
          ], 'NEXT'),
          down(2, [], 'BACK'),
          kit.named('closeBtn', lobby.plainButton(kit.buttonFace('PLAY', 190, 56)), W / 2 + 130, 284),
          kit.named('dontShowAgainBtn', lobby.plainButton(kit.buttonFace('Do not show again', 230, 56, kit.purple, 21)), W / 2 - 110, 284),
        ],
      },
    },
  },
}

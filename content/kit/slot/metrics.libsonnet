// Where things lie in a slot game. The engine clips pay lines to 800 by 600 from the origin, so the machine is drawn
// inside that; on a phone it then fits the title band, the reel window and the side strips between the lobby's top
// bar and the HUD.
{
  width: 800,
  centerX: 400,
  cell: { width: 148, height: 136 },
  window: { x: 30, y: 56, width: 740, height: 408 },
  // The middle of the reel window, and the foot of its frame.
  centerY: 260,
  bottom: 476,
  // The strip on either side of the machine that shows on a screen of any shape. Signs and meters stand in it.
  side: 136,
  // Drawn upwards from its bottom left corner. The engine stretches it across the screen.
  hud: { width: 1280, height: 100 },
  // The lobby's pictures of a game, drawn from their top left corners.
  icon: { width: 200, height: 160 },
  bigIcon: { width: 200, height: 340 },

  lineColors: ['#ffd83a', '#ff5468', '#45d0ff', '#74f04a', '#ff8fe3', '#ff9a2e', '#b48cff', '#3df5cf', '#f4f7ff', '#d4ff4a'],
  lineColor(index):: self.lineColors[index - 10 * std.floor(index / 10)],
}

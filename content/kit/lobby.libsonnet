// What the movies of the lobby's main screen share: its measures, and art in the forms that the lobby's controls expect.
local kit = import 'kit.libsonnet';

{
  width: 1016,
  height: 570,
  // The lobby is scaled by its width alone, so a 4:3 screen shows this much of it.
  tallest: 762,
  headerHeight: 60,
  tile: { width: 200, height: 160, bigHeight: 340 },

  // For BaseButton: frames for up, over, pressed and disabled.
  plainButton(face):: kit.stateButton(face),
  // For ButtonWithTf: the same with the field "text". An icon stands at the left.
  captionButton(width, height, tone=kit.green, icon=null, size=height * 0.42)::
    local inset = if icon == null then 0 else height * 0.62;
    kit.stateButton(
      [kit.slab(width, height, tone, height * 0.3), if icon != null then kit.at(icon, inset * 0.92 - width / 2, 0)],
      [kit.named('text', kit.caption('', size, width - inset - 14, tone.edge), inset / 2, size * 0.08)],
    ),
  // For AnimatedButton, which scales it about its middle.
  arrow(direction, radius=27):: kit.iconButton(direction, radius, kit.pink),
  // A red dot with the field "tfNumOfGifts".
  counter: [kit.disc(15, kit.red), kit.named('tfNumOfGifts', kit.number('', 15, 30))],
}

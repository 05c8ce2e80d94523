// The lines and cards of the shop's windows. Code fills their texts, and shows frame 2 under the pointer.
local kit = import 'kit.libsonnet';

local LINE_WIDTH = 680;
local LINE_HEIGHT = 62;

local twoLooks(face, front) = { frames: 2, stop: true, children: [
  kit.look(face, 'up') { during: 1 },
  kit.look(face, 'over') { during: 2 },
] + front };
local buyCaption(x, y, width) = kit.named('buyBtnText', kit.caption('', 24, width, kit.green.edge), x, y + 2);

{
  // A small slanted label, such as "BEST VALUE".
  tag(words, tone=kit.red, width=112):: kit.group([
    kit.slab(width, 28, tone, 12),
    kit.at(kit.caption(words, 14, width - 8, tone.edge), 0, 1),
  ]) { rotation: -5 },

  // A pack of coins on one row.
  coinLine(picture, tone=kit.purple, tag=null):: twoLooks(
    [
      { draw: [
        { rect: kit.box(LINE_WIDTH, LINE_HEIGHT, 16), fill: [tone.mid, tone.dark], stroke: [kit.trim, 2] },
        { rect: kit.box(LINE_WIDTH - 10, LINE_HEIGHT * 0.42, 11), y: -14, fill: ['#ffffff38', '#ffffff08'] },
      ] },
      kit.glow(44) { x: -282, scaleY: 0.66 },
      kit.at(kit.well(124, 42, tone, 21), 128, 0),
      kit.at(kit.slab(124, 48, kit.green), 268, -1),
    ],
    [
      kit.at(picture, -282, 0),
      kit.named('tfFacebookMoney', kit.title('', 34, 176) { align: 'left', shrink: true }, -142, 3),
      kit.named('tfRealMoney', kit.number('', 24, 116), 128, -1),
      buyCaption(268, -1, 110),
      if tag != null then kit.at(tag, 2, 0),
      kit.hitArea(LINE_WIDTH, LINE_HEIGHT) { name: 'hover' },
    ],
  ),

  // An upright card, with room for a picture in its upper half.
  card(width, height, tone):: [
    kit.panel(width, height, tone, 18, 4),
    kit.at([kit.rays(width * 0.47, tone.light), kit.glow(width * 0.36, tone.light)], 0, -height * 0.22),
  ],
  miniWheel(radius):: kit.scaled(kit.shared({ children: [
    kit.wheel(kit.times(12, function(i) []), 100),
    { circle: 104, stroke: [kit.trim, 16] },
    kit.disc(26, kit.red),
    { polygon: [-22, -126, 22, -126, 0, -76], fill: [kit.red.light, kit.red.dark], stroke: [kit.trim, 6] },
  ] }), radius / 100),
  // A pack of wheel spins on a card.
  spinCard(radius, tone=kit.blue):: twoLooks(
    $.card(160, 280, tone) + [kit.at(kit.well(120, 38, tone, 19), 0, 52), kit.at(kit.slab(128, 48, kit.green), 0, 102)],
    [
      kit.at($.miniWheel(radius), 0, -62),
      kit.named('count', kit.title('', 30, 150), 0, 12),
      kit.named('price', kit.number('', 22, 112), 0, 51),
      buyCaption(0, 102, 114),
    ],
  ),
}

// The grid's tiles and what is laid over them. A tile's origin is its top left corner, and all of it stays within its
// width, from which the grid spaces its columns.
local kit = import 'kit/kit.libsonnet';
local lobby = import 'kit/lobby.libsonnet';

local W = lobby.tile.width;
local SMALL = lobby.tile.height;
local BIG = lobby.tile.bigHeight;

local plate(height, tone=kit.night) = { draw: [
  { rect: [0, 4, W, height, 20], fill: '#00000060' },
  { rect: [0, 0, W, height, 20], fill: kit.trim },
  { rect: [6, 6, W - 12, height - 12, 15], fill: { radial: [tone.mid, tone.dark, tone.edge], center: [0.5, 0.3], radius: 0.9 }, stroke: [kit.ink, 1.5] },
] };
local veil(height, color) = { rect: [6, 6, W - 12, height - 12, 15], fill: color };
local mark(name, word, width, tone) =
  kit.named(name, [kit.slab(width, 30, tone, 10), kit.at(kit.caption(word, 16, width, tone.edge), 0, 1)], width / 2 + 4, 12);

local gameTile(height) = [
  plate(height),
  { name: 'gameContainer', children: [kit.named('wait', [kit.spinner(20)], W / 2, height / 2)] },
  mark('newIcon', 'NEW', 64, kit.red),
  mark('featured', 'FEATURED', 108, kit.blue),
  mark('hotIcon', 'HOT', 64, kit.orange),
  { name: 'lockIcon', children: [
    veil(height, '#0a0322b0'),
    kit.at(kit.icon('lock', 46, kit.gold, kit.ink), W / 2 - 24, height / 2 - 12),
    kit.named('text', kit.label('', 15, 134), W / 2 - 22, height / 2 - 52),
    kit.named('level', kit.title('', 42, 80) { align: 'left' }, W / 2 + 42, height / 2 - 5),
  ] },
  { name: 'mouseZone', rect: [0, 0, W, height], fill: '#0000' },
];

local cloud = [kit.at([
  kit.disc(24, kit.blue),
  { path: 'M-9 7A7 7 0 0 1 -10 -7A10 10 0 0 1 9 -8A7.5 7.5 0 0 1 9 7Z', fill: '#fff', stroke: [kit.blue.edge, 1] },
  { polygon: [-3, -4, 3, -4, 3, 6, 8, 6, 0, 15, -8, 6, -3, 6], fill: [kit.green.light, kit.green.mid], stroke: [kit.green.edge, 1.5] },
], W - 30, 30)];

local download = {
  frames: 100,
  children: [
    kit.at(kit.panel(172, 62, radius=16, trim=3), 0, -14),
    kit.at(kit.well(148, 16, radius=8), 0, 0),
    { rect: [0, -5, 142, 10, 5], fill: [kit.green.light, kit.green.mid], x: -71, scaleX: 0.02, keys: [{ frame: 100, scaleX: 1 }] },
    kit.named('progress', kit.number('', 22, 140), 0, -25),
  ],
};

{
  'art/tiles.movie': {
    exports: {
      IconGraphic: gameTile(SMALL),
      BigIconGraphic: gameTile(BIG),
      'games.CloudGetGraphic': cloud,
      'games.BigCloudGetGraphic': cloud,
      'games.IconPreloaderGraphic': download,
      'games.ComingGameGraphic': [
        plate(SMALL),
        kit.at(kit.row(3, 52, function(i) [kit.well(46, 58, radius=8), kit.at(kit.title('?', 36, 44), 0, 3)]), W / 2, 62),
        kit.at(kit.script('Coming soon', 28, 184, kit.silver), W / 2, 120),
      ],
      LobbyPromoMc: [
        // The frame belongs to the container, so that a prize tile can be tapped before its art has come.
        { name: 'container', children: [plate(BIG, kit.red)] },
        kit.named('buyBtn', lobby.plainButton(kit.buttonFace('BUY NOW', 160, 48)), W / 2, BIG - 38),
      ],
    },
  },
}

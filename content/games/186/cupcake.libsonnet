// Tobbrick's cupcake, drawn in shapes as the bear is, so that it stays sharp on the large tile of the lobby and in the
// game at any size. It is drawn 100 across, centred on its origin.
local CREAM = { radial: ['#fff2fa', '#ffa6d6', '#e0559e'], center: [0.4, 0.25], radius: 1 };
local CREAM_EDGE = '#97205f';

{ draw: [
  { polygon: [-33, 6, 33, 6, 24, 46, -24, 46], fill: { linear: [[0, '#9fe3ff'], [0.5, '#4fa8ee'], [1, '#2a6cc4']], angle: 0 }, stroke: ['#163f7a', 2.2] },
] + [
  { path: ['M', x, 8, 'L', x * 0.73, 44], stroke: ['#ffffff70', 2.4] }
  for x in [-22, -11, 0, 11, 22]
] + [
  { ellipse: [0, 2, 42, 13], fill: CREAM, stroke: [CREAM_EDGE, 2] },
  { ellipse: [0, -12, 34, 12], fill: CREAM, stroke: [CREAM_EDGE, 2] },
  { ellipse: [0, -25, 24, 10], fill: CREAM, stroke: [CREAM_EDGE, 2] },
  { path: 'M-12 -30Q0 -52 12 -30Z', fill: CREAM, stroke: [CREAM_EDGE, 2] },
  { path: 'M4 -40Q9 -50 17 -52', stroke: ['#3d6b12', 2.4] },
  { circle: [3, -40, 8.5], fill: { radial: ['#ff9a9a', '#e0182f', '#8c0818'], center: [0.35, 0.3], radius: 0.9 }, stroke: ['#5a0410', 1.8] },
  { circle: [0.5, -43, 2.4], fill: '#ffffffc0' },
  { ellipse: [-14, -16, 9, 3.5], fill: '#ffffffb0' },
  { ellipse: [-20, 0, 10, 3.5], fill: '#ffffff90' },
] }

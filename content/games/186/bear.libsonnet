// Tobbrick's mascot, a gummy bear drawn in shapes, so that it stays sharp at any size where the emoji font's
// pictures, which come at one size only, would be blown up. It is drawn 100 across, centred on its origin.
local EDGE = '#7a0d22';
local jelly = { radial: ['#ffc4b8', '#ff6a5c', '#d4263a'], center: [0.38, 0.3], radius: 0.95 };
local part(shape) = shape { fill: jelly, stroke: [EDGE, 2.2] };
local shine(x, y, rx, ry) = { ellipse: [x, y, rx, ry], fill: '#ffffffa0' };

{ draw: [
  part({ ellipse: [-18, 39, 14, 10] }),
  part({ ellipse: [18, 39, 14, 10] }),
  part({ ellipse: [-31, 8, 11, 15] }),
  part({ ellipse: [31, 8, 11, 15] }),
  part({ ellipse: [0, 17, 25, 27] }),
  { ellipse: [0, 21, 14, 16], fill: '#ffd6cc70' },
  part({ circle: [-24, -38, 11] }),
  part({ circle: [24, -38, 11] }),
  { circle: [-24, -38, 5.5], fill: '#ff9d90' },
  { circle: [24, -38, 5.5], fill: '#ff9d90' },
  part({ ellipse: [0, -19, 28, 23] }),
  { ellipse: [0, -10, 11.5, 8.5], fill: '#ffd9cf', stroke: [EDGE, 1.2] },
  { ellipse: [0, -14, 4.5, 3.2], fill: '#4a0614' },
  { path: 'M-5 -7Q0 -2.5 5 -7', stroke: ['#4a0614', 1.8] },
  { circle: [-11, -24, 3.6], fill: '#3a0410' },
  { circle: [11, -24, 3.6], fill: '#3a0410' },
  { circle: [-10, -25.5, 1.3], fill: '#fff' },
  { circle: [12, -25.5, 1.3], fill: '#fff' },
  shine(-12, -33, 8, 3.5),
  shine(-13, 6, 4, 7),
  shine(-34, 2, 2.5, 5),
] }

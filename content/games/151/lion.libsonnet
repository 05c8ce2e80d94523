// Ostrival's lion, drawn in shapes as the other mascots are, so that it stays sharp on the lobby's tiles and on the
// reels at any size where the emoji font's pictures, which come at one size only, would be blown up. It is drawn 100
// across, centred on its origin.
local EDGE = '#5c2606';
local FUR = { radial: ['#ffe7a8', '#f6b845', '#c97a1c'], center: [0.45, 0.35], radius: 0.9 };
local mane = { radial: [[0, '#ffb040'], [0.55, '#d9641a'], [1, '#8f3208']], center: [0.5, 0.45], radius: 0.6 };

{ draw: [
  { star: [18, 50, 41], fill: mane, stroke: [EDGE, 2], y: 2 },
  { star: [18, 43, 35], fill: ['#e8801f', '#b24c10'], rotation: 10, y: 2 },
  { circle: [-23, -26, 9.5], fill: FUR, stroke: [EDGE, 2] },
  { circle: [23, -26, 9.5], fill: FUR, stroke: [EDGE, 2] },
  { circle: [-23, -26, 5], fill: '#c9702a' },
  { circle: [23, -26, 5], fill: '#c9702a' },
  { ellipse: [0, 4, 29, 30], fill: FUR, stroke: [EDGE, 2.2] },
  { ellipse: [-8, 17, 10, 8.5], fill: '#fff6e0', stroke: [EDGE, 1.2] },
  { ellipse: [8, 17, 10, 8.5], fill: '#fff6e0', stroke: [EDGE, 1.2] },
  { path: 'M-7 7H7L0 14Z', fill: '#4a1a08', stroke: [EDGE, 1.2] },
  { path: 'M0 14V19M-6 23Q0 27 6 23', stroke: ['#4a1a08', 1.8] },
  { ellipse: [-11, -4, 4, 4.6], fill: '#2a1004' },
  { ellipse: [11, -4, 4, 4.6], fill: '#2a1004' },
  { circle: [-10, -5.6, 1.4], fill: '#fff' },
  { circle: [12, -5.6, 1.4], fill: '#fff' },
  { path: 'M-17 -12Q-11 -16 -5 -12M5 -12Q11 -16 17 -12', stroke: ['#8a4210', 1.8] },
  { ellipse: [-12, -16, 9, 3.5], fill: '#ffffff80' },
] }

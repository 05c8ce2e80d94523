// The colours and type faces that all the art shares.
local tone(light, mid, dark, edge) = { light: light, mid: mid, dark: dark, edge: edge };

{
  // Four shades of one colour, from its highlight to its outline. All are "#rrggbb", so an alpha can be appended.
  tone:: tone,
  green: tone('#b6f75c', '#3fbf1f', '#12760f', '#073806'),
  red: tone('#ff9a85', '#e8262f', '#8f0a1e', '#42030d'),
  orange: tone('#ffd56b', '#ff8a12', '#bd4302', '#521c00'),
  yellow: tone('#fff6b0', '#ffc928', '#c97d06', '#573000'),
  blue: tone('#8fdcff', '#1f86ee', '#0f3d9e', '#061745'),
  teal: tone('#8ffbe6', '#10b3ab', '#075e6e', '#022730'),
  purple: tone('#d29bff', '#8535dd', '#43128c', '#1a053d'),
  pink: tone('#ffa8e0', '#ec3aa5', '#96116a', '#42042f'),
  brown: tone('#e0aa6c', '#9a5a28', '#572c10', '#261105'),
  grey: tone('#c9ccd6', '#868a9b', '#4c4f60', '#22232e'),
  night: tone('#6d48c4', '#34187a', '#190a45', '#0a0322'),

  // Gradients, from top to bottom.
  gold: [[0, '#fffbd6'], [0.35, '#ffd94a'], [0.6, '#f0a010'], [1, '#ffe27a']],
  trim: [[0, '#fff6bf'], [0.18, '#f6c544'], [0.5, '#b9770e'], [0.8, '#f3c445'], [1, '#8a5206']],
  silver: [[0, '#ffffff'], [0.45, '#dfe7f5'], [0.6, '#a4b2cc'], [1, '#eef3fc']],
  gloss: ['#ffffff80', '#ffffff0c'],

  cream: '#fff3d1',
  ink: '#2a1003',

  displayFont: 'League Spartan',
  scriptFont: 'Lobster',
  bodyFont: 'Open Sans',
}

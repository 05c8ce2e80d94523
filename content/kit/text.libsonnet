// Texts. Each has a box that is centred on the origin; `kit.named('txtWin', kit.number(...), x, y)` makes a field.
local palette = import 'palette.libsonnet';

local text(value, size, width, height) = {
  text: '' + value,
  size: size,
  box: [width, height],
  x: -width / 2,
  y: -height / 2,
  align: 'center',
  valign: 'middle',
};

{
  // Outlined gold display type.
  title(value, size=44, width=600, color=palette.gold, outline=palette.ink):: text(value, size, width, size * 1.5) {
    font: palette.displayFont,
    bold: true,
    color: color,
    outline: [outline, 1 + size / 14],
  },
  // The same in flowing script, for names and celebrations.
  script(value, size=64, width=700, color=palette.gold, outline=palette.ink)::
    self.title(value, size, width, color, outline) { font: palette.scriptFont, bold: false },
  // White outlined display type, for buttons and labels.
  caption(value, size=24, width=200, outline=palette.night.edge):: self.title(value, size, width, '#fff', outline),
  // An amount.
  number(value, size=28, width=200, color='#fff')::
    text(value, size, width, size * 1.5) { font: palette.bodyFont, bold: true, color: color },
  // A whole number of coins as the application writes an amount: 1,000 and up in groups of three digits.
  grouped(value)::
    local digits = std.toString(value), length = std.length(digits);
    if length <= 3 then digits else self.grouped(std.substr(digits, 0, length - 3)) + ',' + std.substr(digits, length - 3, 3),
  // One plain line.
  label(value, size=18, width=200, color=palette.cream, align='center')::
    self.number(value, size, width, color) { align: align },
  // Running text that wraps.
  paragraph(value, size=22, width=500, height=120, color=palette.cream)::
    text(value, size, width, height) { font: palette.bodyFont, color: color, wrap: true },
  // A colour picture from the emoji font, about `size` pixels across. In place of a character it takes art drawn 100
  // across, centred on its origin, which stays sharp however large it is shown: the font has its pictures at one size.
  // The art is shown as large as the font's pictures are, which fill about the font's size.
  emoji(character, size=96)::
    local fontSize = size * 0.84;
    if std.isString(character) then text(character, fontSize, size * 1.2, size * 1.2) { font: 'Noto Color Emoji' }
    else { children: [character], scale: fontSize / 100 },
}

// Placing nodes. Whatever the kit draws is centred on its origin.
local node(art) =
  if std.isArray(art) then { children: art } else if std.isString(art) then { use: art } else art;

// Moves a node by (x, y), adding to any offset that it has.
local at(art, x, y) =
  local placed = node(art);
  placed { x: x + (if 'x' in placed then placed.x else 0), y: y + (if 'y' in placed then placed.y else 0) };

{
  // Any of the ways to write a node as an object, so that keys can be added: node([a, b]) { alpha: 0.5 }.
  node:: node,
  at:: at,
  named(name, art, x=0, y=0):: at(art, x, y) { name: name },
  // A clip around the art: it scales and turns about the art's centre, also when that is a text.
  group(art):: { children: if std.isArray(art) then art else [art] },
  scaled(art, scale):: self.group(art) { scale: scale },
  // Stores the art once in its movie, however often it is placed.
  shared(art):: { use: art },

  // A list of `make(i)` for i from 0.
  times(count, make):: std.makeArray(count, make),
  // The same, placed in rows of `columns` and centred as a whole.
  grid(count, columns, stepX, stepY, make)::
    local rows = std.ceil(count / columns);
    std.makeArray(count, function(i)
      local row = std.floor(i / columns);
      at(make(i), (i - row * columns - (columns - 1) / 2) * stepX, (row - (rows - 1) / 2) * stepY)),
  row(count, step, make):: self.grid(count, count, step, 0, make),
  column(count, step, make):: self.grid(count, 1, 0, step, make),
  // The same around a circle, clockwise from the top.
  ring(count, radius, make):: std.makeArray(count, function(i)
    local angle = 6.283185 * i / count;
    at(make(i), radius * std.sin(angle), -radius * std.cos(angle))),

  // The `rect` of a centred rectangle.
  box(width, height, radius=0):: [-width / 2, -height / 2, width, height, if radius > 0 then radius else 0],
  // An invisible area that takes clicks.
  hitArea(width, height):: { rect: [-width / 2, -height / 2, width, height], fill: '#0000' },
  // A number in 0..1 that looks random and is the same in every build.
  noise(index, salt=0):: local n = std.sin(index * 12.9898 + salt * 78.233 + 1) * 43758.5453; n - std.floor(n),
}

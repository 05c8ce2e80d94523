// The frames and controls of the lobby's windows and alerts:
//
//     local ui = import 'kit/dialogs.libsonnet';
//     'windows.Thing': ui.dialog(560, 320, [ui.message('message', 0, -20), ui.button('btnOk', 0, 110)])
//
// The parts are placed about the frame's centre. Code fills the named texts and the buttons' captions.
local kit = import 'kit.libsonnet';

// The lobby's design size. Windows hang from the middle of its top edge; a screen may be taller.
local WIDTH = 1016;
local HEIGHT = 570;
local OPENING = 12;

local lowered(parts, y) = [kit.at(part, 0, y) for part in parts if part != null];
local frame(width, height, tone, ribbonTone) = kit.shared({ children: [
  kit.panel(width, height, tone, 28, 8),
  kit.ribbon(if width > 720 then 446 else width * 0.62, 62, ribbonTone) { y: 4 - height / 2 },
] });
local title(width, height) = kit.named('titleTf', kit.title('', 32, if width > 720 then 420 else width * 0.58), 0, 7 - height / 2);
// What code centres between the screen's top and bottom: the panel and its ribbon.
local extent(width, height) = { name: 'bg', rect: [-width / 2, -height / 2 - 24, width, height + 24], fill: '#0000' };
local cornerX(width) = width / 2 - 14;
local cornerY(height) = 14 - height / 2;

{
  width:: WIDTH,
  height:: HEIGHT,

  // A captioned button.
  button(name, x, y, tone=kit.green, width=200, height=58, size=height * 0.44)::
    local caption = kit.named('text', kit.caption('', size, width - 20, tone.edge), 0, size * 0.08) { shrink: true };
    kit.named(name, kit.shared(kit.stateButton(kit.slab(width, height, tone, height * 0.32), [caption])), x, y),
  // The two buttons of a switch, NAME + 'On' and NAME + 'Off'.
  switch(name, x, y, on=kit.switchFace(true, 88, 40), off=kit.switchFace(false, 88, 40)):: [
    kit.named(name + 'On', kit.shared(kit.pressable(on)), x, y),
    kit.named(name + 'Off', kit.shared(kit.pressable(off)), x, y),
  ],
  // Texts: running, one line, a heading, and a golden amount.
  message(name, x, y, width=440, height=110, size=22):: kit.named(name, kit.paragraph('', size, width, height), x, y) { shrink: true },
  line(name, x, y, width=440, size=20, color=kit.cream, align='center'):: kit.named(name, kit.label('', size, width, color, align), x, y),
  heading(name, x, y, width=440, size=28):: kit.named(name, kit.caption('', size, width), x, y),
  amount(name, x, y, width=440, size=60):: kit.named(name, kit.title('', size, width), x, y + size * 0.08) { shrink: true },
  // An emoji in a pool of light.
  picture(character, x, y, size=96, color='#ffe27a'):: kit.at([kit.glow(size * 0.8, color) { alpha: 0.55 }, kit.emoji(character, size)], x, y),
  wait(x, y):: kit.named('wait', kit.shared(kit.spinner(34)), x, y),

  // A still panel with a title. Code centres the art but leaves the close button's place on the screen alone, so the
  // cross is a part of the panel, and the button is a strip that covers it on screens of any proportions.
  dialog(width, height, parts, tone=kit.night, ribbonTone=kit.red, closable=true):: { children: lowered(
    [extent(width, height), frame(width, height, tone, ribbonTone), title(width, height)] + parts + if closable then [
      kit.at(kit.shared(kit.iconFace('close', 26, kit.red)), cornerX(width), cornerY(height)),
      kit.named('btnClose', { button: { up: { rect: [-30, -100, 64, 230], fill: '#0000' } } }, cornerX(width), cornerY(height)),
    ] else [], HEIGHT / 2 + 12
  ) },

  // A panel that springs in with its `scenery`, in front of `behind`. The `parts`, the title and the close button come
  // on the last frame; the `early` parts are there from the first, and so are the `ready` parts, which show only on the
  // last. Texts that code writes before the window shows belong there.
  celebration(width, height, scenery, parts, tone=kit.purple, ribbonTone=kit.red, behind=[], early=[], ready=[])::
    local centre = HEIGHT / 2 + 12;
    local late(part) = part { from: OPENING };
    // Their art is made with the rest before the window shows: a frame that had to make it all would show the card
    // empty meanwhile.
    local ahead(part) = part { alpha: 0, keys: [{ frame: OPENING, alpha: 1, ease: 'hold' }] };
    local fadingIn(part, from) = part { alpha: 0, keys: [{ frame: from }, { frame: OPENING, alpha: 1 }] };
    {
      frames: OPENING,
      stop: OPENING,
      children: lowered(
        [extent(width, height)]
        + [fadingIn(kit.node(part), 2) for part in behind]
        + [kit.group([frame(width, height, tone, ribbonTone)] + scenery) { scale: 0.3, keys: [{ frame: OPENING, scale: 1, ease: 'backOut' }] }]
        + [fadingIn(part, OPENING - 4) for part in early + [title(width, height)]]
        + [ahead(kit.node(part)) for part in ready]
        + [late(kit.node(part)) for part in parts]
        + [late(kit.named('btnClose', kit.shared(kit.closeButton(26)), cornerX(width), cornerY(height)))],
        centre
      ),
    },

  // A window that takes the whole screen, with its title in a bar. Its parts are placed from the top edge.
  page(parts, tone=kit.night):: { children: [
    kit.group(kit.shared({ children: [
      kit.shade(WIDTH + 8, 2000, tone.edge) { y: 990 },
      kit.backdrop(tone, WIDTH + 8, 800) { y: 396 },
      { draw: [
        { rect: [-WIDTH / 2 - 4, 70, WIDTH + 8, 16], fill: ['#000000a0', '#00000000'] },
        { rect: [-WIDTH / 2 - 4, -4, WIDTH + 8, 72], fill: [tone.mid, tone.dark, tone.edge] },
        { rect: [-WIDTH / 2 - 4, 66, WIDTH + 8, 5], fill: kit.trim },
      ] },
    ] })),
  ] + parts + [kit.named('btnClose', kit.shared(kit.closeButton(26)), WIDTH / 2 - 42, 34)] },
}

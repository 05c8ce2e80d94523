// The slot kit. A game is `slot.game { rules: ..., <its theme> }`, and `slot.files(game)` is all that it ships.
// Features add themselves with `assets+:`, `counts+:`, `params+:`, `bonuses+:`, `elements+:`, `sounds+:` and `files+:`.
local kit = import '../kit.libsonnet';
local config = import 'config.libsonnet';
local freeSpins = import 'freespins.libsonnet';
local m = import 'metrics.libsonnet';

local mapKeys(object, make) = [make(key) for key in std.objectFields(object)];
local renamed(object, prefix, suffix, wrap=function(value) value) =
  { [prefix + key + suffix]: wrap(object[key]) for key in std.objectFields(object) };
local movie(art) = { size: [m.width, 600], root: art };

local base = {
  local game = self,
  local rules = game.rules,
  local machine = (import 'machine.libsonnet')(game),
  local hud = (import 'hud.libsonnet')(game),
  local paytable = (import 'paytable.libsonnet')(game),
  local wins = game.wins,
  local isSimple = game.params.animationType == 'simple',
  local perSymbol(prefix, make) = { [prefix + id]: make(id) for id in std.objectFields(game.symbols) },
  local withRole(role) = [symbol.id for symbol in rules.symbols if symbol.role == role],

  // The theme.
  rules: error 'a game needs its rules',
  symbols: error 'a game needs its symbols, by id',
  mascot: error 'a game needs an emoji, or art drawn 100 across, for its icons',
  tone: kit.night,
  accent: kit.blue,
  sky: [game.tone.edge, game.tone.mid, game.tone.light],
  scenery: [kit.backdrop(game.tone, 1800, 1000)],
  reelFill: [game.tone.edge, game.tone.dark, game.tone.dark, game.tone.edge],
  music: { root: 60, tempo: 104, minor: false, lead: kit.sound.instruments.marimba },
  paytablePages: 3,
  ruleNotes: [],
  linesFooter: 'Lines pay from the leftmost reel, on neighbouring reels.',

  // The configuration. `folder` is where the game's files lie in the content folder.
  folder: rules.folder,
  // Where one of `files` lies: a test's game borrows those of its original.
  folderOf(file):: game.folder,
  isDesktop: false,
  mover: 'base',
  casino: {},
  params: {
    [name]: rules.urls[name]
    for name in std.objectFields(rules.urls)
    if name != 'get_balance_url'
  } + {
    caption: rules.name,
    src: game.folder + 'main/',
    sounds: game.folder + 'sounds/',
    type_slot_mover: game.mover,
    animationType: 'default',
    animation_fps: 30,
    line_count: std.length(rules.lines),
    wild: withRole('wild'),
    scatter: withRole('scatter'),
    big_win_rate: rules.bigWins.big,
    autospins_array: [10, 25, 50, 100, 250, 500],
    // Of the HUD's six colours, the art's own.
    hud_color: 2,
    mask_lines: true,
    show_line_button: true,
    line_buttons_clickable: true,
  },
  // The attributes of each entry of <bonus_games>, and further children of <game>.
  bonuses: [],
  elements: [],
  texts: {
    login: { text_1001: 'Your session has ended. Please return to the lobby and start the game again.' },
    game: { you_win: 'YOU WIN', you_lose: 'NO WIN THIS TIME', free_spins: ' FREE SPINS', win: 'WIN: ', time_text: 'TIME' },
  },

  // Art by the name under which the engine looks it up, and how many instances a phone makes of it when not one.
  assets: machine + hud + if isSimple then {
    Highlight_mc: wins.highlight,
    FastHighlight_mc: wins.highlight,
    LineMask_mc: wins.lineCutOut,
  } + perSymbol('SymbolAni_', wins.regularAnimation) + perSymbol('FastSymbolAni_', wins.fastAnimation)
  else { Hilights: wins.Hilights } + perSymbol('SlotItemAni', wins.winAnimation),
  counts: { Hilights: (std.length(rules.lines) + 2) * rules.reels },
  pages: paytable.pages,
  sounds: (import 'sounds.libsonnet')(game),
  // Further files, by their path in the game's folder: the movies of bonus games, say.
  files: {},

  // Symbols that any of the game's movies may use. "Symbol" + id is a reel symbol, centred on its origin.
  library: perSymbol('Symbol', function(id) game.symbols[id].art) + wins.library + hud.library + paytable.library + {
    local lastId = std.foldl(std.max, mapKeys(game.symbols, std.parseInt), 1),
    Cell: game.inCell({
      stop: 1,
      children: [kit.hitArea(m.cell.width, m.cell.height)],
      sequence: [if ('' + id) in game.symbols then game.place('Symbol' + id) for id in std.range(1, lastId)],
    }),
    Reel: machine.reel,
  },
  wins: (import 'wins.libsonnet')(game),
  popups: (import 'popups.libsonnet')(game),
  windowMask: machine.windowMask,

  // A cell's origin is its top left corner, except in cascades, which shrink and turn a symbol about its origin.
  cellOrigin: if game.mover == 'downSymbol' then { x: m.cell.width / 2, y: m.cell.height / 2 } else { x: 0, y: 0 },
  // Moves centred art to where it covers the cell (or the reel whose top cell it is) at whose origin the engine puts it.
  place(art, rowsDown=0):: kit.at(art, m.cell.width / 2 - game.cellOrigin.x, m.cell.height * (0.5 + rowsDown) - game.cellOrigin.y),
  inCell(clip):: clip { children: [game.place(child) for child in clip.children] },
  inReel(clip):: clip { children: [game.place(child, (rules.rows - 1) / 2) for child in clip.children] },
};

local assetEntry(game, folder, name) =
  { url: folder + 'main/' + name + kit.movieExtension, count: if name in game.counts then game.counts[name] else 1 };
local soundFiles(game) =
  renamed(game.sounds, 'sounds/', '.mp3') { 'sounds/sounds.json': renamed(game.sounds, '', '', function(recipe) 'mp3') };
local inFolder(game, files) = renamed(files, '/' + game.folder, '') { library: game.library };

{
  game: base + freeSpins.gift,
  freeSpins: freeSpins,
  respins: import 'respins.libsonnet',
  panels: import 'panels.libsonnet',
  bonus: import 'bonus.libsonnet',
  wheels: import 'wheels.libsonnet',
  metrics: m,
  symbol: import 'symbols.libsonnet',
  scenery: import 'scenery.libsonnet',

  // Everything in the game's folder, and the icons that the lobby fetches one by one.
  files(game)::
    local posters = (import 'posters.libsonnet')(game), iconName = game.rules.id + '.movie';
    inFolder(game, renamed(game.assets + game.pages, 'main/', '.movie', movie) + soundFiles(game) + game.files + {
      'config.xml': config(game, mapKeys(game.assets, function(name) assetEntry(game, game.folder, name))),
      'preloader.movie': posters.preloader,
      'ver.txt': '1\n',
    }) + {
      ['/www/lobby_icons/' + iconName]: posters.icon,
      ['/www/lobby_big_icons/' + iconName]: posters.bigIcon,
      ['/www/game_icons/' + iconName]: posters.icon,
    },

  // A test's game, at test/<name>/config: `original` with `changes`. Only the assets that `changes` names are built;
  // the rest are read from the original's folder.
  variant(original, name, changes)::
    local changed = { assets: {}, sounds: {}, files: {} } + changes;
    local hasSounds = std.length(changed.sounds) > 0;
    local game = original {
      folder: 'test/' + name + '/',
      folderOf(file):: if file in changed.files then self.folder else original.folder,
      params+: { src: original.params.src, [if !hasSounds then 'sounds']: original.params.sounds },
    } + changes;
    // New symbols bring their animations, and need reels that can show them.
    local isOwn(asset) = asset in changed.assets || !(asset in original.assets) || (asset == 'Slots' && 'symbols' in changes);
    local folderOf(asset) = if isOwn(asset) then game.folder else original.folder;
    inFolder(game, { [file]: game.files[file] for file in std.objectFields(changed.files) } + (if hasSounds then soundFiles(game) else {}) + {
      ['main/' + asset + '.movie']: movie(game.assets[asset])
      for asset in std.filter(isOwn, std.objectFields(game.assets))
    } + {
      'config.xml': config(game, mapKeys(game.assets, function(asset) assetEntry(game, folderOf(asset), asset))),
    }),

  // The game for the desktop device type, at test/<name>/config: one movie of all its art and one of its sounds.
  desktop(original, name)::
    local game = original {
      folder: 'test/' + name + '/',
      isDesktop: true,
      casino+: { base_path: game.folder },
      params+: { src: 'game', sounds: 'sounds' },
      assets+: { [bar]+: { scale: m.width / m.hud.width } for bar in ['Hud', 'FreeRotationTable'] },
      elements+: [['hud_params', { x_position: 0, y_position: m.bottom + 80 }]],
    };
    inFolder(game, game.files {
      'config.xml': config(game, []),
      'skin.movie': { exports: { [name]: game.assets[name] for name in ['MessageBoxWin', 'Preloader'] if name in game.assets } },
      'game.movie': { exports: game.assets + game.pages },
      'sounds.movie': { sounds: game.sounds },
    }),
}

// Kinds of reel symbol. Each is { art, tone, note }: `art` fits a cell and `note` explains it in the paytable.
local kit = import '../kit.libsonnet';

local symbol(art, tone, note='') = { art: art, tone: tone, note: note };

local special(character, word, tone, backing, note) = symbol([
  backing,
  kit.at(kit.emoji(character, 90), 0, -12),
  kit.slab(136, 36, tone, 12) { y: 44 },
  kit.at(kit.title(word, if std.length(word) > 6 then 23 else 28, 140, ['#fff', '#ffe27a'], tone.edge), 0, 46),
], tone, note);

local sunburst(tone) = { draw: [
  { star: [16, 65, 53], fill: kit.gold, stroke: [kit.ink, 1.5] },
  { circle: 52, fill: { radial: [tone.light, tone.mid, tone.dark] }, stroke: [kit.ink, 1.5] },
] };

{
  picture(character, tone):: symbol(kit.tile(character, tone, 124), tone),
  // A picture without a tile, for the lesser symbols.
  plain(character, tone):: symbol([kit.glow(62, tone.mid) { alpha: 0.6 }, kit.emoji(character, 96)], tone),
  letter(value, tone):: symbol(kit.letter(value, tone, 100), tone),
  gem(tone):: symbol([kit.glow(62, tone.mid) { alpha: 0.6 }, kit.gem(52, tone), kit.at(kit.sparkle(14), -24, -26)], tone),

  wild(character, tone, word='WILD', note='Stands in for every symbol that pays on a line.')::
    special(character, word, tone, { draw: kit.panel(140, 124, tone, 14, 6).draw + [kit.rays(60, tone.light)] }, note),
  scatter(character, tone, note='Pays anywhere on the reels.')::
    special(character, 'SCATTER', tone, sunburst(tone), note),
  bonus(character, tone, note='Three anywhere on the reels win the bonus prize.')::
    special(character, 'BONUS', tone, kit.disc(62, tone), note),
}

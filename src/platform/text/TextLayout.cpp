/*
 * Sets a text once with Pango, then answers measures and makes drawings from the result. The
 * constructor records where the text lies in Pango's space, and positions that go in or out are
 * shifted by that left edge, so that callers see the text begin at x = 0. Layouts are shared
 * through a cache, so nothing about them may change after construction but the two drawings, which
 * are made on first use. One drawing traces whole runs of glyphs; the other places copies of
 * single glyphs from a second cache, and gives way to the first where copies would look wrong.
 */
#include "platform/text/TextLayout.h"

#include "platform/display/render/Signature.h"
#include "platform/display/render/Surface.h"
#include "platform/display/render/Vectors.h"
#include "platform/text/EmojiPictures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>

namespace solvenna {

namespace {

/// As shares of the font size.
constexpr double CAPITAL_HEIGHT = 0.7;
constexpr double GRADIENT_TOP = 0.74;
constexpr double GRADIENT_BOTTOM = 0.04;

// Keeps a length within an int after Pango's scaling by 1024: 1e5 becomes about 1.02e8, well below
// the limit of about 2.1e9.
constexpr double LARGEST_COORDINATE = 1e5;

/// Remembers the values that were asked for lately, between `capacity` and twice as many.
template <class Value>
class RecentValues {
public:
    explicit RecentValues(std::size_t capacity) : capacity_(capacity) {}

    // Looks in two generations. A value found in `old_` is copied to `young_`, which keeps it
    // alive for another round. With a capacity of 128, the 129th new key turns the first 128 into
    // the old generation, and the 257th drops those of them that were not asked for again.
    template <class Make>
    Value get(std::uint64_t key, Make make) {
        if (const auto found = young_.find(key); found != young_.end())
            return found->second;
        const auto aged = old_.find(key);
        Value value = aged != old_.end() ? aged->second : make();
        // The value was copied out above because `aged` points into the map that is discarded
        // here.
        if (young_.size() >= capacity_)
            old_ = std::exchange(young_, {});
        young_.emplace(key, value);
        return value;
    }

private:
    std::size_t capacity_;
    std::unordered_map<std::uint64_t, Value> young_;
    std::unordered_map<std::uint64_t, Value> old_;
};

using Iterator = std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)>;

Iterator iterate(PangoLayout* layout) {
    return {pango_layout_get_iter(layout), pango_layout_iter_free};
}

double fromPango(int units) {
    return pango_units_to_double(units);
}

// NaN would pass through the clamp unchanged, and turning it into an int is undefined, so it
// becomes 0.
int toPango(double length) {
    return std::isnan(length) ? 0
                              : pango_units_from_double(std::clamp(length, -LARGEST_COORDINATE, LARGEST_COORDINATE));
}

Rect fromPango(const PangoRectangle& r) {
    return {fromPango(r.x), fromPango(r.y), fromPango(r.width), fromPango(r.height)};
}

PangoAlignment toPango(TextAlign align) {
    if (align == TextAlign::Center)
        return PANGO_ALIGN_CENTER;
    return align == TextAlign::Right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

/// Each emoji of a run whose baseline starts at `origin`.
void placeEmoji(PangoGlyphItem& run, const char* text, Point origin, double size, std::vector<render::Placed>& parts) {
    PangoGlyphItemIter cluster;
    for (bool more = pango_glyph_item_iter_init_start(&cluster, &run, text); more;
         more = pango_glyph_item_iter_next_cluster(&cluster)) {
        // A cluster is what shows as one sign, however many code points and glyphs it is made of,
        // so it gets one picture. Its indices are byte offsets into the whole layout's text, not
        // into the run.
        const std::string_view emoji(text + cluster.start_index, text + cluster.end_index);
        const double scale = size / EmojiPictures::SIZE;
        parts.push_back(render::place(EmojiPictures::shared().of(emoji), Matrix::compose(origin, scale, scale, 0)));
        // The next picture starts after the widths of all this cluster's glyphs, so the spacing
        // stays the one that Pango measured.
        for (int glyph = cluster.start_glyph; glyph < cluster.end_glyph; ++glyph)
            origin.x += fromPango(run.glyphs->glyphs[glyph].geometry.width);
    }
}

Path traceLetters(const PangoGlyphItem& run, Point origin) {
    const render::Context cairo;
    // Pango lays the glyph path out from cairo's current point, so this sets the baseline start.
    // Nothing is painted; the context serves to collect the path.
    cairo_move_to(cairo, origin.x, origin.y);
    pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
    return render::currentPath(cairo);
}

Paint letterPaint(const TextFormat& format, double baseline) {
    if (format.gradient.empty())
        return format.color;
    // The gradient hangs on the baseline, not on the box. At size 100 with the baseline at y = 200
    // it runs from 126 to 204, which is why each line needs a paint of its own.
    return Paint::linear({0, baseline - format.size * GRADIENT_TOP}, {0, baseline + format.size * GRADIENT_BOTTOM},
                         format.gradient);
}

/// A glyph with its origin on the baseline: its fill, and its outline when it has one.
struct Letter {
    render::SharedDrawing fill;
    // Null when the format's outline width is not above 0.
    render::SharedDrawing outline;
};

/// The letters that texts were drawn from lately, made once each for a font and a look: a counter shows the same few
/// digits over and over. A font is kept while its letters are, so that another cannot take its place.
class Letters {
public:
    Letters() = default;
    // The destructor gives back the font references that this object took, so a copy would give
    // them back twice.
    Letters(const Letters&) = delete;
    Letters& operator=(const Letters&) = delete;
    ~Letters() { forget(); }

    // The returned reference holds until the cache is next emptied, which a later call may do, so
    // use it before asking for another letter.
    const Letter& of(PangoFont* font, PangoGlyph glyph, const TextFormat& format) {
        // Whatever changes how a glyph looks must be part of this key, or a text would get letters
        // made for another format. Bold and italic are absent because the font, the outer key, is
        // what carries them.
        const std::uint64_t look = render::signatureOf(glyph, format.size, format.color, format.gradient,
                                                       format.outlineColor, format.outlineWidth);
        auto [fontEntry, newFont] = fonts_.try_emplace(font);
        // One reference for each font in the map, however many letters it has; `forget` gives back
        // exactly one.
        if (newFont)
            g_object_ref(font);
        auto [entry, newLetter] = fontEntry->second.try_emplace(look);
        if (!newLetter)
            return entry->second;
        // The 2049th letter empties the whole cache. That destroys `entry` and `fontEntry` too, so
        // the letter is looked up afresh, the font is referenced again and the count restarts at 1
        // for this letter.
        if (++count_ > MOST_LETTERS) {
            forget();
            g_object_ref(font);
            count_ = 1;
            return fonts_[font][look] = make(font, glyph, format);
        }
        return entry->second = make(font, glyph, format);
    }

private:
    static constexpr std::size_t MOST_LETTERS = 2048;

    static Letter make(PangoFont* font, PangoGlyph glyph, const TextFormat& format) {
        // With a zero geometry the glyph's origin falls on (0, 0). Its offsets and advance belong
        // to the text, and `placeLetters` adds them, so one drawing serves at any position.
        PangoGlyphInfo info{.glyph = glyph, .geometry = {}, .attr = {}};
        PangoGlyphString one{.num_glyphs = 1, .glyphs = &info, .log_clusters = nullptr, .space = 1};
        const render::Context cairo;
        cairo_move_to(cairo, 0, 0);
        pango_cairo_glyph_string_path(cairo, font, &one);
        Path path = render::currentPath(cairo);
        Letter letter;
        // A stroke is centred on its path, so half of it lies inside the letter. An outline of 3
        // needs a stroke of 6 to reach 3 beyond the edge. The path is copied here and moved into
        // the fill afterwards.
        if (format.outlineWidth > 0)
            letter.outline = render::Drawing::of(std::make_shared<const ShapeData>(
                std::vector<Figure>{{.path = path, .stroke = Stroke{format.outlineColor, 2 * format.outlineWidth}}}));
        letter.fill = render::Drawing::of(std::make_shared<const ShapeData>(
            std::vector<Figure>{{.path = std::move(path), .fill = letterPaint(format, 0)}}));
        return letter;
    }

    void forget() {
        for (const auto& [font, letters] : fonts_)
            g_object_unref(font);
        fonts_.clear();
        count_ = 0;
    }

    std::unordered_map<PangoFont*, std::unordered_map<std::uint64_t, Letter>> fonts_;
    // Letters of all fonts together, not of one font.
    std::size_t count_ = 0;
};

bool isMissing(const PangoGlyphInfo& info) {
    return (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0 && info.glyph != PANGO_GLYPH_EMPTY;
}

/// Each letter of a run whose baseline starts at `origin`, its fill among `fills` and its outline among `outlines`.
/// False when the run has a glyph that the font lacks, whose box is Pango's own drawing.
bool placeLetters(const PangoGlyphItem& run, Point origin, const TextFormat& format, std::vector<render::Placed>& fills,
                  std::vector<render::Placed>& outlines) {
    thread_local Letters letters;
    PangoFont* font = run.item->analysis.font;
    const std::span glyphs(run.glyphs->glyphs, static_cast<std::size_t>(run.glyphs->num_glyphs));
    // Checked before anything is added, so a refused run leaves both lists as they were.
    if (!font || std::ranges::any_of(glyphs, isMissing))
        return false;
    // Summed in Pango's whole units and converted only when a letter is placed, so that rounding
    // does not build up along the run.
    int advance = 0;
    for (const PangoGlyphInfo& info : glyphs) {
        // An empty glyph draws nothing but still takes up its width, which is added below.
        if (info.glyph != PANGO_GLYPH_EMPTY) {
            const Letter& letter = letters.of(font, info.glyph, format);
            // The offsets move this glyph alone; they do not carry over to the next one as the
            // advance does.
            const Matrix at = Matrix::translation(origin.x + fromPango(advance + info.geometry.x_offset),
                                                  origin.y + fromPango(info.geometry.y_offset));
            for (auto [drawing, into] : {std::pair{letter.fill, &fills}, std::pair{letter.outline, &outlines}}) {
                if (!drawing)
                    continue;
                render::Placed placed = render::place(drawing, at);
                placed.apart = true;
                into->push_back(std::move(placed));
            }
        }
        advance += info.geometry.width;
    }
    return true;
}

} // namespace

std::shared_ptr<const TextLayout> TextLayout::of(std::string_view text, const TextFormat& format,
                                                 std::optional<double> wrapWidth) {
    static RecentValues<std::shared_ptr<const TextLayout>> recent(128);
    // The key must cover each part of the format that affects the layout or its drawings.
    // `verticalAlign` is not in it, so formats that differ only there share one layout.
    const std::uint64_t key = render::signatureOf(
        text, format.font, format.size, format.color, format.bold, format.italic, format.align, format.leading,
        format.letterSpacing, format.gradient, format.outlineColor, format.outlineWidth, wrapWidth.value_or(-1));
    return recent.get(key, [&] { return std::make_shared<const TextLayout>(text, format, wrapWidth); });
}

// `format_` must stay declared before `layout_`, whose initialiser reads it.
TextLayout::TextLayout(std::string_view text, TextFormat format, std::optional<double> wrapWidth)
    : format_(std::move(format)), layout_(fonts::makeLayout(text, format_)) {
    pango_layout_set_alignment(layout_.get(), toPango(format_.align));
    if (wrapWidth) {
        // Pango takes a negative width as no wrapping at all, so a width below 1 is raised to 1.
        pango_layout_set_width(layout_.get(), toPango(std::max(*wrapWidth, 1.0)));
        // Breaks between words, and inside a word only where it does not fit on a line by itself.
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    }
    PangoRectangle logical;
    pango_layout_get_extents(layout_.get(), nullptr, &logical);
    // The left edge matters when a wrapped text is not aligned left: 80 units centred in a width
    // of 200 begin at x = 60, and that 60 is what the other methods take off or add back.
    extent_ = fromPango(logical);
}

double TextLayout::ascent() const {
    return fromPango(pango_layout_get_baseline(layout_.get()));
}

double TextLayout::descent() const {
    PangoRectangle line;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout_.get(), 0), nullptr, &line);
    // A line's extents are measured from its baseline, with y pointing down. A y of -12 and a
    // height of 16 leave 4 below it. The first line always exists, even for an empty text.
    return fromPango(line.y + line.height);
}

int TextLayout::numLines() const {
    return pango_layout_get_line_count(layout_.get());
}

double TextLayout::opticalMiddle() const {
    // For size 20, ascent 19, height 24 and descent 5, the capitals begin at 19 - 14 = 5 and the
    // last baseline is at 24 - 5 = 19, so the middle is 12.
    return (ascent() - format_.size * CAPITAL_HEIGHT + height() - descent()) / 2;
}

Rect TextLayout::boxAt(std::size_t offset) const {
    PangoRectangle box;
    pango_layout_index_to_pos(layout_.get(), static_cast<int>(offset), &box);
    // Right-to-left characters come with a negative width.
    return Matrix::translation(-extent_.x, 0).apply(fromPango(box));
}

std::size_t TextLayout::offsetNear(Point point) const {
    int offset = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout_.get(), toPango(point.x + extent_.x), toPango(point.y), &offset, &trailing);
    const char* text = pango_layout_get_text(layout_.get());
    // `trailing` counts characters, not bytes, so it is stepped through as UTF-8. A press on the
    // right half of a two-byte letter at offset 3 gives offset 3 and trailing 1, hence 5.
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + offset, trailing) - text);
}

const render::SharedDrawing& TextLayout::drawing() const {
    if (!drawing_)
        drawing_ = draw();
    return *drawing_;
}

render::SharedDrawing TextLayout::draw() const {
    std::vector<Figure> figures;
    std::vector<render::Placed> parts;
    Path allLetters;
    const Iterator position = iterate(layout_.get());
    do {
        PangoGlyphItem* run = pango_layout_iter_get_run_readonly(position.get());
        // Pango ends each line with a null run. In a do-while loop `continue` goes to the
        // condition, so the iterator still advances.
        if (!run)
            continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(position.get(), nullptr, &logical);
        const Point origin{fromPango(logical.x) - extent_.x, fromPango(pango_layout_iter_get_baseline(position.get()))};
        if (fonts::isEmoji(*run)) {
            placeEmoji(*run, pango_layout_get_text(layout_.get()), origin, format_.size, parts);
        } else {
            // A figure for each run, because a gradient depends on the baseline of the run's line.
            figures.push_back({.path = traceLetters(*run, origin), .fill = letterPaint(format_, origin.y)});
            allLetters.append(figures.back().path);
        }
    } while (pango_layout_iter_next_run(position.get()));

    // One outline under all the letters, so that no letter's outline cuts into its neighbour.
    if (format_.outlineWidth > 0)
        figures.insert(figures.begin(), {.path = std::move(allLetters),
                                         .stroke = Stroke{format_.outlineColor, 2 * format_.outlineWidth}});
    parts.push_back(render::place(render::Drawing::of(std::make_shared<const ShapeData>(std::move(figures)))));
    return render::Drawing::of(std::move(parts));
}

const render::SharedDrawing& TextLayout::letterByLetter() const {
    if (!letters_) {
        render::SharedDrawing letters = drawLetters();
        // The fallback is stored as well, so a text that cannot be drawn by letters is not tried
        // again.
        letters_ = letters ? std::move(letters) : drawing();
    }
    return *letters_;
}

render::SharedDrawing TextLayout::drawLetters() const {
    // Where two letters overlap, a see-through colour would show twice.
    const auto opaque = [](Color color) { return color.a == std::numeric_limits<std::uint8_t>::max(); };
    // A gradient replaces the plain colour, so then only its stops count. The outline's colour
    // counts only when there is an outline.
    if ((format_.outlineWidth > 0 && !opaque(format_.outlineColor)) ||
        (format_.gradient.empty() ? !opaque(format_.color)
                                  : !std::ranges::all_of(format_.gradient, opaque, &GradientStop::color)))
        return nullptr;
    std::vector<render::Placed> outlines;
    std::vector<render::Placed> fills;
    const Iterator position = iterate(layout_.get());
    do {
        PangoGlyphItem* run = pango_layout_iter_get_run_readonly(position.get());
        if (!run)
            continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(position.get(), nullptr, &logical);
        const Point origin{fromPango(logical.x) - extent_.x, fromPango(pango_layout_iter_get_baseline(position.get()))};
        if (fonts::isEmoji(*run))
            placeEmoji(*run, pango_layout_get_text(layout_.get()), origin, format_.size, fills);
        else if (!placeLetters(*run, origin, format_, fills, outlines))
            return nullptr;
    } while (pango_layout_iter_next_run(position.get()));
    // Every outline under every letter, as in the whole text's drawing.
    outlines.insert(outlines.end(), std::make_move_iterator(fills.begin()), std::make_move_iterator(fills.end()));
    return render::Drawing::of(std::move(outlines));
}

} // namespace solvenna

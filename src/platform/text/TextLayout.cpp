#include "platform/text/TextLayout.h"

#include "platform/display/render/Signature.h"
#include "platform/display/render/Surface.h"
#include "platform/display/render/Vectors.h"

#include <cmath>
#include <unordered_map>
#include <utility>

namespace solvenna {

namespace {

/// As shares of the font size.
constexpr double CAPITAL_HEIGHT = 0.7;
constexpr double GRADIENT_TOP = 0.74;
constexpr double GRADIENT_BOTTOM = 0.04;

constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";
/// The size at which the emoji font's pictures are drawn pixel for pixel.
constexpr double EMOJI_SIZE = 109;
constexpr double LARGEST_COORDINATE = 1e5;

/// Remembers the values that were asked for lately, between `capacity` and twice as many.
template <class Value>
class RecentValues {
public:
    explicit RecentValues(std::size_t capacity) : capacity_(capacity) {}

    template <class Make>
    Value get(std::uint64_t key, Make make) {
        if (const auto found = young_.find(key); found != young_.end())
            return found->second;
        const auto aged = old_.find(key);
        Value value = aged != old_.end() ? aged->second : make();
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

bool isEmoji(const PangoGlyphItem& run) {
    PangoFontFace* face = run.item->analysis.font ? pango_font_get_face(run.item->analysis.font) : nullptr;
    return face && std::string_view(pango_font_family_get_name(pango_font_face_get_family(face))) == EMOJI_FAMILY;
}

/// Emoji at their font's own size, with the origin on the baseline. Scaling this gives a far better picture than asking
/// the font for another size.
render::SharedDrawing drawEmoji(std::string_view text) {
    const auto layout = fonts::makeLayout(text, {.font = EMOJI_FAMILY, .size = EMOJI_SIZE});
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    auto picture = std::make_shared<render::Surface>(std::max(width, 1), std::max(height, 1));
    const double baseline = std::round(fromPango(pango_layout_get_baseline(layout.get())));
    {
        const render::Context cairo(*picture);
        cairo_move_to(cairo, 0, baseline);
        pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(layout.get(), 0));
    }
    return render::Drawing::moved(render::Drawing::of(std::move(picture)), Matrix::translation(0, -baseline));
}

/// Each emoji of a run whose baseline starts at `origin`.
void placeEmoji(PangoGlyphItem& run, const char* text, Point origin, double size, std::vector<render::Placed>& parts) {
    static RecentValues<render::SharedDrawing> recent(48);
    PangoGlyphItemIter cluster;
    for (bool more = pango_glyph_item_iter_init_start(&cluster, &run, text); more;
         more = pango_glyph_item_iter_next_cluster(&cluster)) {
        const std::string_view emoji(text + cluster.start_index, text + cluster.end_index);
        auto drawing = recent.get(render::signatureOf(emoji), [emoji] { return drawEmoji(emoji); });
        parts.push_back(
            render::place(std::move(drawing), Matrix::compose(origin, size / EMOJI_SIZE, size / EMOJI_SIZE, 0)));
        for (int glyph = cluster.start_glyph; glyph < cluster.end_glyph; ++glyph)
            origin.x += fromPango(run.glyphs->glyphs[glyph].geometry.width);
    }
}

Path traceLetters(const PangoGlyphItem& run, Point origin) {
    const render::Context cairo;
    cairo_move_to(cairo, origin.x, origin.y);
    pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
    return render::currentPath(cairo);
}

Paint letterPaint(const TextFormat& format, double baseline) {
    if (format.gradient.empty())
        return format.color;
    return Paint::linear({0, baseline - format.size * GRADIENT_TOP}, {0, baseline + format.size * GRADIENT_BOTTOM},
                         format.gradient);
}

} // namespace

std::shared_ptr<const TextLayout> TextLayout::of(std::string_view text, const TextFormat& format,
                                                 std::optional<double> wrapWidth) {
    static RecentValues<std::shared_ptr<const TextLayout>> recent(128);
    const std::uint64_t key = render::signatureOf(
        text, format.font, format.size, format.color, format.bold, format.italic, format.align, format.leading,
        format.letterSpacing, format.gradient, format.outlineColor, format.outlineWidth, wrapWidth.value_or(-1));
    return recent.get(key, [&] { return std::make_shared<const TextLayout>(text, format, wrapWidth); });
}

TextLayout::TextLayout(std::string_view text, TextFormat format, std::optional<double> wrapWidth)
    : format_(std::move(format)), layout_(fonts::makeLayout(text, format_)) {
    pango_layout_set_alignment(layout_.get(), toPango(format_.align));
    if (wrapWidth) {
        pango_layout_set_width(layout_.get(), toPango(std::max(*wrapWidth, 1.0)));
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    }
    PangoRectangle logical;
    pango_layout_get_extents(layout_.get(), nullptr, &logical);
    extent_ = fromPango(logical);
}

double TextLayout::ascent() const {
    return fromPango(pango_layout_get_baseline(layout_.get()));
}

double TextLayout::descent() const {
    PangoRectangle line;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout_.get(), 0), nullptr, &line);
    return fromPango(line.y + line.height);
}

int TextLayout::numLines() const {
    return pango_layout_get_line_count(layout_.get());
}

double TextLayout::opticalMiddle() const {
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
        if (!run)
            continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(position.get(), nullptr, &logical);
        const Point origin{fromPango(logical.x) - extent_.x, fromPango(pango_layout_iter_get_baseline(position.get()))};
        if (isEmoji(*run)) {
            placeEmoji(*run, pango_layout_get_text(layout_.get()), origin, format_.size, parts);
        } else {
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

} // namespace solvenna

/*
 * Turns the fields of a movie node into shapes, texts and poses, and fails through the field at
 * fault when a value does not fit. Shapes go from outline to paint to figure, because a gradient
 * is measured against the outline it fills. Nested records are checked for unknown keys after
 * their lookups, while records passed in from outside are left for the caller to check. Settings
 * that a record leaves out keep their earlier value, which lets readPose change part of a pose.
 * Fonts and emoji are requested ahead, as a text is read or by walking the document beforehand.
 */
#include "platform/movie/ArtReader.h"

#include "platform/text/EmojiPictures.h"
#include "platform/text/Fonts.h"

#include <cmath>

namespace solvenna::movie {

namespace {

constexpr std::size_t MAX_STOPS = 64;
constexpr std::size_t MAX_FILTERS = 8;
constexpr std::size_t MAX_POLYGON_NUMBERS = 20'000;
constexpr int MAX_STAR_POINTS = 1000;
constexpr double MAX_BLUR = 255;
constexpr double MAX_FONT_SIZE = 1000;
constexpr double MAX_LINE_WIDTH = 1000;
/// A gradient over a flat outline still needs some room to run in.
constexpr double MIN_GRADIENT_REACH = 0.5;

// Paints

Color readColor(const Field& field) {
    const auto color = Color::parse(field.text());
    if (!color)
        field.fail("\"" + field.text() + "\" is not a colour");
    return *color;
}

// A bare colour takes its position from its place in the list, so three of them land on 0, 0.5 and
// 1; a pair states its own position. The two forms may be mixed, and a stated position does not
// shift its bare neighbours. The std::max keeps a single colour from dividing by zero.
std::vector<GradientStop> readStops(const Field& field) {
    const auto items = field.items(1, MAX_STOPS);
    std::vector<GradientStop> stops;
    for (const Field& item : items) {
        if (item.value().isArray()) {
            const auto pair = item.items(2, 2);
            stops.push_back({pair[0].number(0, 1), readColor(pair[1])});
        } else {
            stops.push_back({countOf(stops) / std::max(1.0, countOf(items) - 1.0), readColor(item)});
        }
    }
    return stops;
}

Point readPoint(const Field& field) {
    const auto numbers = field.numbers(2, 2);
    return {numbers[0], numbers[1]};
}

// The line runs through the middle of the box, just long enough to span it in the given direction.
// For a box of 100 by 40, angle 0 gives a reach of 50, so the gradient goes from the left edge to
// the right one.
Paint readLinear(Record& gradient, const Rect& box) {
    double angle = 90;
    gradient["angle"].into(angle);
    const Point direction = Matrix::rotation(angle).apply(Point{1, 0});
    const double reach = (std::abs(box.width * direction.x) + std::abs(box.height * direction.y)) / 2;
    const Point half = direction * std::max(reach, MIN_GRADIENT_REACH);
    return Paint::linear(box.center() - half, box.center() + half, readStops(gradient.require("linear")));
}

// Centre and radius are fractions of the box, so the gradient stretches with it. With the
// defaults, a box of 100 by 40 gets radii of 50 and 20 around its middle.
Paint readRadial(Record& gradient, const Rect& box) {
    const Point center = gradient["center"] ? readPoint(gradient["center"]) : Point{0.5, 0.5};
    double radius = 0.5;
    gradient["radius"].into(radius, 0);
    return Paint::radial({box.x + center.x * box.width, box.y + center.y * box.height},
                         std::max(radius * box.width, MIN_GRADIENT_REACH),
                         std::max(radius * box.height, MIN_GRADIENT_REACH), readStops(gradient["radial"]));
}

// Text is a plain colour, and a bare array is short for a record with just "linear". The outline
// must be the one before any placement, since placeFigures later transforms the paint together
// with the path.
Paint readPaint(const Field& field, const Path& outline) {
    if (field.value().isText())
        return readColor(field);
    Record gradient = field.value().isArray() ? Record(field, "linear") : Record(field);
    Paint paint = (gradient["radial"] ? readRadial : readLinear)(gradient, outline.bounds());
    gradient.rejectUnknownKeys();
    return paint;
}

// Outlines

/// Angle 0 is up.
Point onCircle(double radius, double degrees) {
    // The y axis points down, so angles grow clockwise: with radius 10, 0 degrees is (0, -10) and
    // 90 degrees is (10, 0).
    return {radius * std::sin(toRadians(degrees)), -radius * std::cos(toRadians(degrees))};
}

Path polygonThrough(const std::vector<Point>& corners) {
    Path path;
    for (const Point corner : corners)
        path.isEmpty() ? path.moveTo(corner) : path.lineTo(corner);
    return path.close();
}

Path readPath(const Field& field) {
    const std::string svg = field.text();
    try {
        return Path::parse(svg);
    } catch (const Error& error) {
        // Failing through the field ties the parser's message to the place in the movie where the
        // path stands.
        field.fail(error.what());
    }
}

Path readRect(const Field& field) {
    const auto n = field.numbers(4, 5);
    return Path::rect({n[0], n[1], n[2], n[3]}, n.size() == 5 ? n[4] : 0);
}

Path readEllipse(const Field& field) {
    const auto n = field.numbers(4, 4);
    return Path::ellipse({n[0], n[1]}, n[2], n[3]);
}

Path readCircle(const Field& field) {
    // A lone number is the radius of a circle around the origin.
    const auto n = field.value().isArray() ? field.numbers(3, 3) : std::vector{0.0, 0.0, field.number()};
    return Path::ellipse({n[0], n[1]}, n[2], n[2]);
}

// Takes the number of points, then the two radii. Five points make ten corners 36 degrees apart,
// with even corners on the first radius and odd ones on the second, starting straight up.
Path readStar(const Field& field) {
    const auto items = field.items(3, 3);
    const int cornerCount = 2 * items[0].integer(2, MAX_STAR_POINTS);
    std::vector<Point> corners;
    for (int i = 0; i < cornerCount; ++i)
        corners.push_back(onCircle(items[i % 2 == 0 ? 1 : 2].number(), 360.0 * i / cornerCount));
    return polygonThrough(corners);
}

Path readPolygon(const Field& field) {
    const auto n = field.numbers(4, MAX_POLYGON_NUMBERS);
    if (n.size() % 2 != 0)
        field.fail("expected pairs of x and y");
    std::vector<Point> corners;
    for (std::size_t i = 0; i < n.size(); i += 2)
        corners.push_back({n[i], n[i + 1]});
    return polygonThrough(corners);
}

/// In two halves, because one arc cannot end where it began.
void sweep(Path& path, double radius, double from, double to) {
    // A sweep from 0 to 360 becomes arcs to 180 and to 360. readWedge allows one turn at most, so
    // neither half exceeds 180 degrees and the large-arc flag can stay false. Swapping the two
    // angles draws the same arc backwards.
    for (const double angle : {(from + to) / 2, to})
        path.arcTo(radius, radius, 0, false, to > from, onCircle(radius, angle));
}

// The numbers are inner radius, outer radius, start and end angle. The end is held within one turn
// of the start, so 10 to 500 becomes 10 to 370.
Path readWedge(const Field& field) {
    const auto n = field.numbers(4, 4);
    const double inner = n[0];
    const double outer = n[1];
    const double from = n[2];
    const double to = std::clamp(n[3], from - 360, from + 360);

    Path path;
    sweep(path.moveTo(onCircle(outer, from)), outer, from, to);
    // With an inner radius of 0 this line ends at the centre and closing the path gives a pie
    // slice. Otherwise the inner arc has to run back from the end to the start, or the outline
    // would cross itself.
    path.lineTo(onCircle(inner, to));
    if (inner > 0)
        sweep(path, inner, to, from);
    return path.close();
}

// The first key in table order that the shape has decides the outline. An empty result is no error
// here: readFigures then looks for a "draw" list.
std::optional<Path> readOutline(Record& shape) {
    static constexpr std::pair<std::string_view, Path (*)(const Field&)> READERS[] = {
        {"path", readPath}, {"rect", readRect},       {"ellipse", readEllipse}, {"circle", readCircle},
        {"star", readStar}, {"polygon", readPolygon}, {"wedge", readWedge},
    };
    for (const auto& [key, read] : READERS)
        if (const Field& field = shape[key])
            return read(field);
    return std::nullopt;
}

// Shapes

void readPlacement(Record& record, Placement& placement) {
    record["x"].into(placement.position.x);
    record["y"].into(placement.position.y);
    // The common scale is read before the single axes so that these win: a scale of 2 with a
    // scaleX of 3 gives 3 across and 2 down.
    record["scale"].into(placement.scaleX);
    record["scale"].into(placement.scaleY);
    record["scaleX"].into(placement.scaleX);
    record["scaleY"].into(placement.scaleY);
    record["rotation"].into(placement.rotation);
}

// Works the entry's placement into the figures themselves, since a figure has no placement of its
// own. Paints take the same matrix as the path, which keeps gradients in place on their outline.
void placeFigures(Record& entry, std::vector<Figure>& figures) {
    Placement placement;
    readPlacement(entry, placement);
    double alpha = 1;
    entry["alpha"].into(alpha);

    const Matrix matrix = Matrix::compose(placement.position, placement.scaleX, placement.scaleY, placement.rotation);
    for (Figure& figure : figures) {
        figure.path = figure.path.transformed(matrix);
        if (figure.fill)
            figure.fill = figure.fill->transformed(matrix).faded(alpha);
        if (figure.stroke)
            figure.stroke = Stroke{figure.stroke->paint.transformed(matrix).faded(alpha),
                                   figure.stroke->width * std::sqrt(std::abs(matrix.determinant()))};
    }
}

Figure readFigure(Record& shape, Path outline) {
    Figure figure{.path = std::move(outline)};
    // Paints are read after the outline has moved into the figure, so its bounds must be taken
    // from figure.path.
    if (const Field& fill = shape["fill"])
        figure.fill = readPaint(fill, figure.path);
    if (const Field& stroke = shape["stroke"]) {
        const auto pair = stroke.items(2, 2);
        figure.stroke = Stroke{readPaint(pair[0], figure.path), pair[1].number(0, MAX_LINE_WIDTH)};
    }
    shape["evenOdd"].into(figure.evenOdd);
    return figure;
}

// An outline gives one figure, while a "draw" list gives those of its entries in order and may
// nest. Each level places what came back from the level below, so inner placements apply before
// outer ones. The record passed in first is not placed here. No value means that this is not a
// shape, which differs from a list that holds no figures.
std::optional<std::vector<Figure>> readFigures(Record& shape) {
    if (auto outline = readOutline(shape))
        return std::vector{readFigure(shape, std::move(*outline))};
    if (!shape["draw"])
        return std::nullopt;

    std::vector<Figure> all;
    for (const Field& item : shape["draw"].items()) {
        if (!item)
            continue;
        Record entry = item.value().isArray() ? Record(item, "draw") : Record(item);
        auto figures = readFigures(entry);
        if (!figures)
            item.fail("expected a shape");
        placeFigures(entry, *figures);
        entry.rejectUnknownKeys();
        all.insert(all.end(), std::make_move_iterator(figures->begin()), std::make_move_iterator(figures->end()));
    }
    return all;
}

// Filters

template <class Kind>
Kind readEffect(Record& record, Kind filter) {
    // One number blurs both ways: it is then the sole element, and front and back are the same
    // field.
    if (const Field& blur = record["blur"]) {
        const auto sizes = blur.value().isArray() ? blur.items(2, 2) : std::vector{blur};
        filter.blurX = sizes.front().number(0, MAX_BLUR);
        filter.blurY = sizes.back().number(0, MAX_BLUR);
    }
    if (const Field& quality = record["quality"])
        filter.quality = quality.integer(1, 3);
    // The requires checks pick settings by the fields that the filter type has, so a filter with a
    // new field of one of these names reads it without further change here.
    if constexpr (requires { filter.strength; }) {
        record["strength"].into(filter.strength, 0, 255);
        record["knockout"].into(filter.knockout);
    }
    if constexpr (requires { filter.inner; })
        record["inner"].into(filter.inner);
    if constexpr (requires { filter.distance; }) {
        record["distance"].into(filter.distance, -MAX_BLUR, MAX_BLUR);
        record["angle"].into(filter.angle);
    }
    return filter;
}

ColorAdjustFilter readAdjustment(const Field& field) {
    Record record(field);
    ColorAdjustFilter filter;
    record["brightness"].into(filter.brightness);
    record["contrast"].into(filter.contrast);
    record["saturation"].into(filter.saturation);
    record["hue"].into(filter.hue);
    record.rejectUnknownKeys();
    return filter;
}

// The first matching key names the kind. "blur" has to be tested last because it is also a setting
// of the others: a record with "glow" and a "blur" of 4 is a glow that is blurred by 4.
Filter readFilter(Record& record) {
    if (const Field& color = record["glow"])
        return readEffect(record, GlowFilter{.color = readColor(color), .blurX = 8, .blurY = 8});
    if (const Field& color = record["shadow"])
        return readEffect(record, DropShadowFilter{.color = readColor(color)});
    if (const Field& colors = record["bevel"]) {
        const auto pair = colors.items(2, 2);
        return readEffect(record, BevelFilter{.highlightColor = readColor(pair[0]), .shadowColor = readColor(pair[1])});
    }
    if (const Field& adjustment = record["adjust"])
        return readAdjustment(adjustment);
    if (const Field& matrix = record["matrix"]) {
        ColorMatrixFilter filter;
        const auto numbers = matrix.numbers(filter.matrix.size(), filter.matrix.size());
        std::copy(numbers.begin(), numbers.end(), filter.matrix.begin());
        return filter;
    }
    if (!record["blur"])
        record.fail("expected a filter");
    return readEffect(record, BlurFilter{});
}

// Null stands for no filters, so in readPose an empty list takes away filters that the pose had,
// while a missing key keeps them.
std::shared_ptr<const FilterList> readFilters(const Field& field) {
    FilterList filters;
    for (const Field& item : field.items(0, MAX_FILTERS)) {
        if (!item)
            continue;
        Record record(item);
        filters.push_back(readFilter(record));
        record.rejectUnknownKeys();
    }
    return filters.empty() ? nullptr : std::make_shared<const FilterList>(std::move(filters));
}

void readColorTransform(Record& record, ColorTransform& color) {
    // The alpha is set aside first and put back last because each branch replaces the whole
    // transform. Without that, a tint would reset an alpha from an earlier key. When several of
    // these keys are given, "tint" goes before "brightness" and "brightness" before
    // "colorTransform".
    double alpha = color.alphaMultiplier;
    record["alpha"].into(alpha);
    if (const Field& tint = record["tint"]) {
        const auto pair = tint.items(2, 2);
        color = ColorTransform::tint(readColor(pair[0]), pair[1].number(0, 1));
    } else if (const Field& brightness = record["brightness"]) {
        color = ColorTransform::brightness(brightness.number(-1, 1));
    } else if (const Field& transform = record["colorTransform"]) {
        const auto n = transform.numbers(6, 6);
        color = {n[0], n[1], n[2], 1, n[3], n[4], n[5]};
    }
    color.alphaMultiplier = alpha;
}

// Texts

TextFormat readFormat(Record& node) {
    TextFormat format;
    node["font"].into(format.font);
    node["size"].into(format.size, 1, MAX_FONT_SIZE);
    node["bold"].into(format.bold);
    node["italic"].into(format.italic);
    node["leading"].into(format.leading, -MAX_FONT_SIZE, MAX_FONT_SIZE);
    node["letterSpacing"].into(format.letterSpacing, -MAX_FONT_SIZE, MAX_FONT_SIZE);
    if (const Field& align = node["align"])
        format.align = align.choice<TextAlign>({"left", "center", "right"});
    if (const Field& align = node["valign"])
        format.verticalAlign = align.choice<VerticalAlign>({"top", "middle", "bottom"});
    if (const Field& color = node["color"]) {
        if (color.value().isArray())
            format.gradient = readStops(color);
        // A gradient text also gets a plain colour, that of its first stop. readStops asks for at
        // least one item, so front() has something to return.
        format.color = format.gradient.empty() ? readColor(color) : format.gradient.front().color;
    }
    if (const Field& outline = node["outline"]) {
        const auto pair = outline.items(2, 2);
        format.outlineColor = readColor(pair[0]);
        format.outlineWidth = pair[1].number(0, MAX_LINE_WIDTH);
    }
    return format;
}

} // namespace

SharedShapeData readShape(Record& node) {
    auto figures = readFigures(node);
    return figures ? std::make_shared<const ShapeData>(std::move(*figures)) : nullptr;
}

std::shared_ptr<const TextArt> readText(Record& node) {
    if (!node["text"])
        return nullptr;
    TextArt art{.text = node["text"].text(), .format = readFormat(node)};
    if (const Field& box = node["box"])
        art.box = readPoint(box);
    if (const Field& side = node["autoSize"])
        art.autoSize = side.choice<AutoSize>({"none", "left", "center", "right"});
    if (const Field& count = node["maxChars"])
        art.maxChars = count.integer(0, static_cast<int>(Field::MAX_NUMBER));
    node["wrap"].into(art.wrap);
    node["shrink"].into(art.shrink);
    node["input"].into(art.input);
    // A movie is read before its art shows, which leaves time to load the text's font and make its emoji, unless they
    // were readied already from the parsed document.
    fonts::loadAhead(art.text, art.format);
    EmojiPictures::shared().makeAhead(art.text, art.format);
    return std::make_shared<const TextArt>(std::move(art));
}

namespace {

// The count is passed by reference so that the whole walk draws on one budget, in document order.
// A text node ends the descent, as its own fields are not searched for more texts.
void readyTextsIn(const Value& value, std::size_t& fontsLeft) {
    if (fontsLeft == 0 || !(value.isObject() || value.isArray()))
        return;
    if (const Value text = value.isObject() ? value["text"] : Value(); text.isText()) {
        try {
            // Unknown keys are not rejected here, because the node also holds keys that readFormat
            // does not ask for.
            Record node(Field(value, {}));
            const TextFormat format = readFormat(node);
            const std::string characters = text.text();
            const std::size_t before = fonts::loadedAhead();
            fonts::loadNow(characters, format);
            // The text is charged by how far the count of loaded fonts rose, so one whose fonts
            // were there already costs nothing.
            fontsLeft -= fonts::loadedAhead() - before;
            EmojiPictures::shared().makeAhead(characters, format);
        } catch (const Error&) {
            // The reading tells of it.
        }
        return;
    }
    for (const Value& part : value)
        readyTextsIn(part, fontsLeft);
}

} // namespace

void readyTexts(const Value& document, std::size_t mostFonts) {
    readyTextsIn(document, mostFonts);
}

// The pose must come in with the values to build on, such as those of the previous key.
void readPose(Record& record, Pose& pose) {
    readPlacement(record, pose.placement);
    readColorTransform(record, pose.color);
    record["visible"].into(pose.visible);
    if (const Field& filters = record["filters"])
        pose.filters = readFilters(filters);
}

} // namespace solvenna::movie

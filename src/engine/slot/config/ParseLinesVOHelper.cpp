/*
 * Turns the style and positions of a lines element into a LinesParamsVO. For each effect,
 * makeFilter builds the filter named by className, then readColors and readShape fill the members
 * that this kind has. Both take their attributes through one EffectParams, which counts them, so
 * requireAllTaken has to run after both. An Error thrown along the way ends only that effect:
 * parse logs it and goes on to the next.
 */
#include "engine/slot/config/ParseLinesVOHelper.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace solvenna::engine {

namespace {

// Zero counts as missing, just like text that is not a number: a thickness of "0" keeps the
// fallback.
double numberOr(const Xml& element, double fallback) {
    const double number = parseFloat(element.text());
    return std::isnan(number) || number == 0 ? fallback : number;
}

// Brackets and bars are dropped before the split, so "[1,2]" gives "1" and "2", the same as "1,2".
std::vector<std::string> listOf(std::string text) {
    std::erase_if(text, [](char character) { return character == '[' || character == ']' || character == '|'; });
    return split(text, ",");
}

/// Every attribute name that some kind of filter reads.
const std::set<std::string, std::less<>> KNOWN_NAMES{
    "alpha",      "angle",    "blurX",  "blurY",          "brightness",  "contrast",   "distance", "hue",
    "saturation", "strength", "color",  "highlightColor", "shadowColor", "hideObject", "inner",    "knockout",
    "quality",    "type",     "matrix", "colors",         "ratios",      "alphas"};

/// The <params> of one effect. It counts what is asked for, to tell when a filter was given something it has not.
class EffectParams {
public:
    explicit EffectParams(Xml element) : element_(std::move(element)) {}

    // Returns nothing for an absent attribute, so the read methods leave the member at its
    // default. A name should be taken only once per effect: a second take would raise the count
    // again and could hide an attribute that nobody read.
    std::optional<std::string> take(std::string_view name) {
        if (!element_.hasAttribute(name))
            return std::nullopt;
        ++taken_;
        return element_.attribute(name).text();
    }

    void read(std::string_view name, double& member) {
        if (const auto text = take(name))
            member = finite(parseFloat(*text));
    }

    void read(std::string_view name, bool& member) {
        // Any other text, "1" included, sets the member to false; it does not keep the default.
        if (const auto text = take(name))
            member = *text == "true" || *text == "TRUE" || *text == "True";
    }

    void read(std::string_view name, Color& member) {
        if (const auto text = take(name))
            member = Color::rgb(readHexColor(*text));
    }

    /// A name that the reader knows but this kind of filter has not makes the effect fail; any other name is passed
    /// over, so that the effect is kept.
    void requireAllTaken() const {
        const auto known = [](const auto& attribute) { return KNOWN_NAMES.contains(attribute.first); };
        // Suppose blurX, blurY and hue are given to a kind with blur but no hue: three names are
        // known, two were taken, and 2 < 3 throws. A name newly read through take must also be in
        // KNOWN_NAMES, or it would raise only the taken side and could mask a missing one.
        if (taken_ < std::ranges::count_if(element_.attributes(), known))
            throw Error("the filter does not have all of these parameters");
    }

    // NaN and the infinities become 0, so an unreadable number overrides the default with 0.
    static double finite(double number) { return std::isfinite(number) ? number : 0; }

private:
    Xml element_;
    int taken_ = 0;
};

// Only the ending is compared, so a qualified name such as "Quality.HIGH" gives 3 just as "HIGH"
// does. Anything else, digits included, gives 0.
int qualityOf(std::string_view name) {
    return name.ends_with("LOW") ? 1 : name.ends_with("MEDIUM") ? 2 : name.ends_with("HIGH") ? 3 : 0;
}

FilterType typeOf(std::string_view name) {
    return name.ends_with("INNER") ? FilterType::Inner : name.ends_with("OUTER") ? FilterType::Outer : FilterType::Full;
}

// The colors decide how many stops there are; without them the result is empty. The alphas and
// ratios are still taken in that case, so that they count as read.
std::vector<GradientStop> readStops(EffectParams& params) {
    constexpr double FULL_RATIO = 255;
    const auto colors = params.take("colors");
    const auto alphas = listOf(params.take("alphas").value_or(""));
    const auto ratios = listOf(params.take("ratios").value_or(""));
    std::vector<GradientStop> stops;
    for (const std::string& color : colors ? listOf(*colors) : std::vector<std::string>{}) {
        // One stop is added per color, so the number of stops so far is also the position of this
        // color in its list. A ratio of 51 at that position becomes 51 / 255 = 0.2.
        const int index = countOf(stops);
        const double alpha = std::clamp(toInt(at(alphas, index, "alphas")), 0, 1);
        stops.push_back({toInt(at(ratios, index, "ratios")) / FULL_RATIO, Color::rgb(readHexColor(color), alpha)});
    }
    return stops;
}

// Each test is made at compile time on the concrete filter type, so a new kind is filled according
// to its member names alone. One member stands for its group: a kind with hue must also have
// brightness, contrast and saturation, or this will not compile. The same goes for readShape.
template <class Kind>
void readColors(Kind& filter, EffectParams& params) {
    if constexpr (requires { filter.color; }) {
        double alpha = 1;
        params.read("color", filter.color);
        params.read("alpha", alpha);
        // Alpha is applied last because reading the color replaces the whole value. Without an
        // alpha attribute it is 1, whatever the default color carried.
        filter.color = filter.color.withAlpha(alpha);
    }
    if constexpr (requires { filter.shadowColor; }) {
        params.read("highlightColor", filter.highlightColor);
        params.read("shadowColor", filter.shadowColor);
    }
    if constexpr (requires { filter.stops; })
        filter.stops = readStops(params);
    if constexpr (requires { filter.matrix; }) {
        if (const auto text = params.take("matrix")) {
            const std::vector<std::string> numbers = listOf(*text);
            // The size of the filter's matrix rules: missing numbers become 0 and surplus ones are
            // ignored. Without the attribute the default matrix stays.
            for (int index = 0; index < countOf(filter.matrix); ++index)
                filter.matrix[index] = hasIndex(numbers, index) ? EffectParams::finite(parseFloat(numbers[index])) : 0;
        }
    }
    if constexpr (requires { filter.hue; }) {
        params.read("brightness", filter.brightness);
        params.read("contrast", filter.contrast);
        params.read("saturation", filter.saturation);
        params.read("hue", filter.hue);
    }
}

template <class Kind>
void readShape(Kind& filter, EffectParams& params) {
    if constexpr (requires { filter.blurX; }) {
        params.read("blurX", filter.blurX);
        params.read("blurY", filter.blurY);
        if (const auto quality = params.take("quality"))
            filter.quality = qualityOf(*quality);
    }
    if constexpr (requires { filter.distance; }) {
        params.read("distance", filter.distance);
        params.read("angle", filter.angle);
    }
    if constexpr (requires { filter.strength; }) {
        params.read("strength", filter.strength);
        params.read("knockout", filter.knockout);
    }
    if constexpr (requires { filter.inner; })
        params.read("inner", filter.inner);
    if constexpr (requires { filter.hideObject; })
        params.read("hideObject", filter.hideObject);
    if constexpr (requires { filter.type; })
        if (const auto type = params.take("type"))
            filter.type = typeOf(*type);
}

Filter readEffect(const Xml& effect) {
    const std::string kind = effect.attribute("className").text();
    auto filter = makeFilter(kind);
    if (!filter)
        throw Error("there is no filter " + kind);

    EffectParams params(effect["params"]);
    const auto fill = [&](auto& members) {
        readColors(members, params);
        readShape(members, params);
    };
    // The visit passes the concrete filter to fill, which lets the member tests in the two readers
    // see its real type.
    std::visit(fill, *filter);
    params.requireAllTaken();
    return *filter;
}

} // namespace

std::uint32_t readHexColor(std::string_view text) {
    return toUint(parseInt(text, 16));
}

LinesParamsVO ParseLinesVOHelper::parse(const Xml& node) {
    const Xml style = node["style"];
    LinesParamsVO lines;
    // The present value serves as the fallback, so the defaults of LinesParamsVO survive a missing
    // element. The color below has no such fallback.
    lines.thickness = numberOr(style["thickness"], lines.thickness);
    lines.padding = numberOr(style["padding"], lines.padding);
    lines.color = readHexColor(style["color"].text());

    for (const Xml& effect : style["effects"].children("effect")) {
        try {
            lines.filters.push_back(readEffect(effect));
        } catch (const Error& error) {
            logLine(concat("[ERROR] {parsing lines effects} ParseLinesVOHelper ", error.what()));
        }
    }
    // An empty element still adds an entry, {0}, so that later lines keep their index. Of three
    // elements with an empty second one, the third stays at index 2.
    for (const Xml& line : node["positions"].children("line"))
        lines.linePositions.push_back(line.text().empty() ? std::vector{0} : splitInts(line.text()));
    return lines;
}

} // namespace solvenna::engine

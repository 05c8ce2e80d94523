/*
 * Filters become effects while the display tree is described, and effects change pixels when it is
 * painted. toEffect reduces a filter to plain settings in the object's units, from which
 * changesNothing, bounds and signatureOf answer without any pixels. When painting, apply converts
 * those settings to pixels and recolours, blurs or colours the edges of the surface in place. A
 * raster made in bands needs rows beyond its own, and rows tells how many; it shares deviationOf
 * with apply, so that both go by the same blur.
 */
#include "platform/display/render/Effects.h"

#include "platform/display/render/BlurredChannel.h"
#include "platform/display/render/PixelMath.h"
#include "platform/display/render/Signature.h"

#include <cmath>
#include <span>

namespace solvenna::render {

namespace {

constexpr double DEVIATIONS_PER_BLUR = 1.0 / 3;
/// Beyond this many standard deviations a blur leaves nothing that the eye can see.
constexpr double REACH = 3;
constexpr double LARGEST_SETTING = 255;
constexpr int ALPHA_SHIFT = 24;
/// Even, so that a bevel's flat has an entry of its own.
constexpr int RAMP_STEPS = 256;

using Ramp = std::array<std::uint32_t, RAMP_STEPS + 1>;

/// Rounds a value that `clampFloat` has made non-negative, halves going up. Unlike std::lround this vectorises, and the
/// values just below a half that the addition carries over make no difference that eight bits could show.
std::uint32_t roundChannel(float nonNegative) {
    return static_cast<std::uint32_t>(static_cast<int>(nonNegative + 0.5F)); // NOLINT(bugprone-incorrect-roundings)
}

// NaN is tested first because std::clamp would let it through. Infinities end up at the limits.
double bounded(double setting, double lowest = 0) {
    return std::isnan(setting) ? 0 : std::clamp(setting, lowest, LARGEST_SETTING);
}

// Serves each blurring filter by reading whichever settings its type has; the branches for the
// others are not compiled. A filter that gains a member with one of these names is therefore
// picked up here without further change.
template <class Blurring>
Effect blurring(Effect::Kind kind, const Blurring& filter) {
    // Blurring n times in a row widens the deviation by the square root of n, so a single blur
    // stands in for up to three. A blurX of 6 gives a deviation of 2 at quality 1 and about 3.46
    // at quality 3.
    const double perBlur = DEVIATIONS_PER_BLUR * std::sqrt(std::clamp(filter.quality, 1, 3));
    Effect effect{.kind = kind, .softness = Point{bounded(filter.blurX), bounded(filter.blurY)} * perBlur};
    if constexpr (requires { filter.strength; }) {
        effect.strength = bounded(filter.strength);
        effect.knockout = filter.knockout;
    }
    // The distance may be negative, which points the offset the other way. An angle that is not
    // finite leaves the offset at zero.
    if constexpr (requires { filter.distance; })
        if (std::isfinite(filter.angle))
            effect.offset = Matrix::rotation(filter.angle).apply(Point{bounded(filter.distance, -LARGEST_SETTING), 0});
    if constexpr (requires { filter.inner; }) {
        effect.side = filter.inner ? FilterType::Inner : FilterType::Outer;
        effect.inverted = filter.inner;
        // Both ends share one colour, so only the alpha changes along the ramp.
        effect.ramp = {{0, filter.color.withAlpha(0)}, {1, filter.color}};
    }
    if constexpr (requires { filter.hideObject; })
        effect.hideObject = filter.hideObject;
    if constexpr (requires { filter.type; })
        effect.side = filter.type;
    if constexpr (requires { filter.stops; })
        effect.ramp = filter.stops;
    return effect;
}

// One overload for each filter type, picked by std::visit.
struct Reduce {
    Effect operator()(const BlurFilter& filter) const { return blurring(Effect::Kind::Blur, filter); }
    Effect operator()(const GlowFilter& filter) const { return blurring(Effect::Kind::Glow, filter); }
    Effect operator()(const DropShadowFilter& filter) const { return blurring(Effect::Kind::Glow, filter); }
    Effect operator()(const GradientGlowFilter& filter) const { return blurring(Effect::Kind::Glow, filter); }
    Effect operator()(const GradientBevelFilter& filter) const { return blurring(Effect::Kind::Bevel, filter); }
    Effect operator()(const ColorMatrixFilter& filter) const { return {.colors = filter}; }
    Effect operator()(const ColorAdjustFilter& filter) const {
        // An untouched filter takes the default matrix directly, so changesNothing finds it equal
        // without relying on what toMatrix computes.
        return filter == ColorAdjustFilter{} ? Effect{} : Effect{.colors = filter.toMatrix()};
    }
    Effect operator()(const BevelFilter& filter) const {
        Effect effect = blurring(Effect::Kind::Bevel, filter);
        // The two stops at 0.5 switch from highlight to shadow where both are clear, so the
        // colours never mix. At 0.25 the ramp gives the highlight at half its alpha, at 0.75 the
        // shadow at half its own.
        effect.ramp = {{0, filter.highlightColor},
                       {0.5, filter.highlightColor.withAlpha(0)},
                       {0.5, filter.shadowColor.withAlpha(0)},
                       {1, filter.shadowColor}};
        return effect;
    }
};

Color colorAt(const std::vector<GradientStop>& stops, double offset) {
    const auto next =
        std::find_if(stops.begin(), stops.end(), [offset](const auto& stop) { return stop.offset > offset; });
    if (next == stops.end())
        return stops.empty() ? Color{0, 0, 0, 0} : stops.back().color;
    if (next == stops.begin())
        return next->color;
    // The next stop lies beyond the offset and the previous one does not, so the divisor is above
    // zero even where stops share an offset.
    const GradientStop& previous = *(next - 1);
    return Color::mix(previous.color, next->color, (offset - previous.offset) / (next->offset - previous.offset));
}

Ramp tabulate(const Effect& effect) {
    Ramp ramp{};
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = premultiplied(colorAt(effect.ramp, static_cast<double>(i) / RAMP_STEPS));
    // Whatever the stops say, nothing may show where the object has no influence: that is most of the raster.
    if (effect.side != FilterType::Inner)
        ramp[effect.kind == Effect::Kind::Bevel ? RAMP_STEPS / 2 : 0] = 0;
    return ramp;
}

/// The rows of the surface that `kept` holds.
RowSpan within(const Surface& surface, const RowSpan& kept) {
    // A span that misses the surface ends up with its top at or past its bottom, and the loops
    // over it do nothing.
    return {std::max(kept.top, 0), std::min(kept.bottom, surface.height())};
}

void recolor(Surface& surface, const ColorMatrixFilter& colors, const RowSpan& kept) {
    std::array<float, 20> m{};
    // Infinity times a channel of 0 would be NaN, which has no defined conversion to an integer.
    // Finite factors rule that out.
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<float>(std::isnan(colors.matrix[i]) ? 0 : std::clamp(colors.matrix[i], -1e6, 1e6));

    // Free of branches, so that the compiler can work on several pixels at once.
    const RowSpan rows = within(surface, kept);
    const auto width = static_cast<std::size_t>(surface.width());
    for (int y = rows.top; y < rows.bottom; ++y)
        for (std::uint32_t& pixel : std::span(surface.row(y), width)) {
            const auto channel = [pixel](int shift) {
                return static_cast<float>(static_cast<int>(pixel >> shift & 0xFF));
            };
            const float a = channel(24);
            // The matrix works on colours that are not multiplied by alpha: a red of 64 under an
            // alpha of 128 becomes about 127.5. The tiny addend avoids dividing by zero on clear
            // pixels, whose channels are 0 and stay so.
            const float unscale = 255 / (a + 1e-6F);
            const float r = channel(16) * unscale;
            const float g = channel(8) * unscale;
            const float b = channel(0) * unscale;
            const auto output = [&](std::size_t row) {
                return clampFloat(m[row] * r + m[row + 1] * g + m[row + 2] * b + m[row + 3] * a + m[row + 4], 255);
            };
            // The second factor is 0 for a clear pixel and 1 from an alpha of 1 upwards, so a
            // matrix that adds alpha cannot fill the empty surroundings.
            const float alpha = output(15) * clampFloat(a, 1);
            // Multiplies the colours by the new alpha again. An output of 200 under an alpha of
            // 128 is stored as 100, and no channel can exceed the alpha.
            const float scale = alpha * (1.0F / 255);
            pixel = roundChannel(alpha) << 24 | roundChannel(output(0) * scale) << 16 |
                    roundChannel(output(5) * scale) << 8 | roundChannel(output(10) * scale);
        }
}

void blur(Surface& surface, Point softness, const RowSpan& kept) {
    const auto width = static_cast<std::size_t>(surface.width());
    const RowSpan rows = within(surface, kept);
    std::vector<float> values(width);
    // Alpha must come first: the colours are capped by the blurred alpha that is already in the
    // row.
    for (const int shift : {ALPHA_SHIFT, 16, 8, 0}) {
        BlurredChannel channel(surface, shift, softness, BlurredChannel::Skips::Identity, {rows.top, rows.bottom, 0});
        for (int y = rows.top; y < rows.bottom; ++y) {
            channel.readRow(y, {}, values);
            std::uint32_t* row = surface.row(y);
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint32_t value = roundChannel(clampFloat(values[x], 1) * 255);
                // Rounding may lift a colour just past its alpha, say to 101 under 100, which is
                // no valid premultiplied pixel. It is then stored as 100.
                const std::uint32_t limit = shift == ALPHA_SHIFT ? 255 : row[x] >> ALPHA_SHIFT;
                row[x] = (row[x] & ~(0xFFU << shift)) | std::min(value, limit) << shift;
            }
        }
    }
}

// Joins the effect's colour with the object's pixel, both premultiplied. Knockout wins over
// hideObject: the colour is then still cut out where the object stands.
std::uint32_t combine(const Effect& effect, std::uint32_t object, std::uint32_t color) {
    const bool showsObject = !effect.knockout && !effect.hideObject;
    const std::uint32_t alpha = object >> ALPHA_SHIFT;
    if (effect.side == FilterType::Outer) {
        if (effect.hideObject && !effect.knockout)
            return color;
        // Plain addition cannot overflow a channel: with an object alpha of 200 the colour keeps
        // at most 55 and the object adds at most 200.
        return scalePixel(color, 255 - alpha) + (showsObject ? object : 0);
    }
    // The object gives way by the colour's alpha before the cut, which keeps its edges as they
    // were. With both alphas at 128, 64 of colour and 64 of object add up to 128 again. Going by
    // the cut alpha of 64 would leave 96 of the object and thicken the edge to 160.
    const std::uint32_t above = effect.side == FilterType::Inner ? scalePixel(color, alpha) : color;
    return showsObject ? addPixels(above, scalePixel(object, 255 - (color >> ALPHA_SHIFT))) : above;
}

void colorEdges(Surface& surface, const Effect& effect, Point softness, Point offset, const RowSpan& kept) {
    const RowSpan rows = within(surface, kept);
    BlurredChannel alpha(surface, ALPHA_SHIFT, softness, BlurredChannel::Skips::Identity,
                         {rows.top, rows.bottom, offset.y});
    const Ramp ramp = tabulate(effect);
    const auto strength = static_cast<float>(effect.strength);
    const auto width = static_cast<std::size_t>(surface.width());
    const bool isBevel = effect.kind == Effect::Kind::Bevel;

    // Either kind finds its place on the ramp as base + gain * (behind - ahead).
    const float gain = isBevel ? strength / 2 : effect.inverted ? -strength : strength;
    // With a strength of 2 and a blurred alpha of 0.75, a plain glow reaches 1.5 and is clamped to
    // 1, while an inverted one gets 2 - 1.5 = 0.5. A bevel with equal readings stays at 0.5
    // whatever its strength.
    const float base = isBevel ? 0.5F : effect.inverted ? strength : 0;
    std::vector<float> behind(width);
    // Stays all zeros for a glow, so that one formula serves both kinds.
    std::vector<float> ahead(width);
    std::vector<std::uint32_t> colors(width);
    for (int y = rows.top; y < rows.bottom; ++y) {
        // Reading against the offset moves the result along it, the way bounds moves the spread.
        alpha.readRow(y, offset * -1, behind);
        if (isBevel)
            alpha.readRow(y, offset, ahead);
        // Clamped to 1, the position rounds to an index from 0 to 256, all of which the ramp has.
        // The indices are then replaced by their colours in the same array.
        for (std::size_t x = 0; x < width; ++x)
            colors[x] = roundChannel(clampFloat(base + gain * (behind[x] - ahead[x]), 1) * RAMP_STEPS);
        for (std::uint32_t& color : colors)
            color = ramp[color];
        std::uint32_t* row = surface.row(y);
        for (std::size_t x = 0; x < width; ++x)
            row[x] = combine(effect, row[x], colors[x]);
    }
}

} // namespace

Effect toEffect(const Filter& filter) {
    return std::visit(Reduce{}, filter);
}

bool Effect::changesNothing() const {
    if (kind == Kind::Recolor)
        return colors == ColorMatrixFilter{};
    if (kind == Kind::Blur)
        return softness == Point{};
    // Knocking out or hiding the object shows even with a clear ramp, so such an effect has to
    // stay. A ramp without stops counts as clear.
    const bool clear = std::all_of(ramp.begin(), ramp.end(), [](const auto& stop) { return stop.color.a == 0; });
    return !knockout && !hideObject && (clear || strength == 0);
}

Rect Effect::bounds(const Rect& source) const {
    if (kind == Kind::Recolor || side == FilterType::Inner)
        return source;
    const Rect spread = source.inflated(std::ceil(softness.x * REACH), std::ceil(softness.y * REACH));
    // For a softness of 2 and an offset of 4, a source from 0 to 10 spreads to -6 and 16, moves to
    // -2 and 20, and still includes the source. A bevel adds the copy moved the other way, from
    // -10 to 12.
    const Rect covered = source.united(spread.translated(offset));
    return kind == Kind::Bevel ? covered.united(spread.translated(offset * -1)) : covered;
}

namespace {

// Independent blurs add their variances, hence the hypot for each pixel axis. A quarter turn swaps
// the two deviations, and a scale of 2 doubles them. Only the widths along the pixel axes are
// kept, not the slant of an uneven blur that is turned.
Point deviationOf(const Effect& effect, const Matrix& m) {
    return {std::hypot(m.a * effect.softness.x, m.c * effect.softness.y),
            std::hypot(m.b * effect.softness.x, m.d * effect.softness.y)};
}

} // namespace

void Effect::apply(Surface& surface, const Matrix& toPixels, const RowSpan& kept) const {
    // Softness and offset are lengths and directions, so the translation must not reach them.
    const Matrix m = toPixels.linear();
    const Point deviation = deviationOf(*this, m);
    if (kind == Kind::Recolor)
        recolor(surface, colors, kept);
    else if (kind == Kind::Blur)
        blur(surface, deviation, kept);
    else
        colorEdges(surface, *this, deviation, m.apply(offset), kept);
}

BlurredChannel::Rows Effect::rows(const Matrix& toPixels) const {
    if (kind == Kind::Recolor)
        return {0, 1};
    const Matrix m = toPixels.linear();
    const BlurredChannel::Rows blurred = BlurredChannel::rows(deviationOf(*this, m).y);
    // A bevel reads as far behind as ahead.
    const auto shift = static_cast<int>(std::ceil(std::abs(m.apply(offset).y)));
    // The offset is rounded up, 2.3 rows to 3, so that a band gets enough neighbouring rows.
    return {blurred.reach + shift, blurred.step};
}

std::uint64_t signatureOf(const std::vector<Effect>& effects) {
    Signature signature;
    for (const Effect& e : effects) {
        // Every setting that affects pixels has to be added, or two different looks could share a
        // signature. The matrix follows just for recolouring, the one kind that reads it.
        signature.add(e.kind, e.softness, e.offset, e.strength, e.ramp, e.side, e.inverted, e.knockout, e.hideObject);
        if (e.kind == Effect::Kind::Recolor)
            for (const double factor : e.colors.matrix)
                signature.add(factor);
    }
    return signature.value();
}

} // namespace solvenna::render

/*
 * Drawings are built from the leaves up: each maker works out the signature, bounds, coverage and
 * flags once, and a parent gathers them from its direct children. A Placed is filled in first,
 * then sealed, and then handed to Drawing::of, which takes the sealed values as they are. A
 * placement with no area left, or with a matrix that flattens it, loses its drawing, and the
 * parent drops it. The frame counter is separate from all this.
 */
#include "platform/display/render/Drawing.h"

#include "platform/display/render/Effects.h"
#include "platform/display/render/Signature.h"
#include "platform/display/render/Surface.h"

#include <atomic>

namespace solvenna::render {

namespace {

/// Painters on other threads read it too.
std::atomic<std::uint64_t> frameCount = 1;

// A gradient counts as visible even when all its stops are clear. Here that only raises the
// coverage.
bool showsAnything(const Paint& paint) {
    return paint.kind != Paint::Kind::Solid || paint.color.a > 0;
}

bool showsAnything(const Figure& figure) {
    return (figure.fill && showsAnything(*figure.fill)) || (figure.stroke && showsAnything(figure.stroke->paint));
}

} // namespace

std::uint64_t currentFrame() {
    return frameCount.load(std::memory_order_relaxed);
}

void beginFrame() {
    // Relaxed order is enough for a lone counter: no other data is published through it.
    frameCount.fetch_add(1, std::memory_order_relaxed);
}

void Placed::setLook(const FilterList& filters, const ColorTransform& color) {
    alpha = std::clamp(color.alphaMultiplier, 0.0, 1.0);
    Effects list;
    for (const Filter& filter : filters)
        list.push_back(toEffect(filter));
    if (!color.isAlphaOnly()) {
        // The alpha member carries the fade already. Left in the matrix as well, a multiplier of
        // 0.5 would fade to 0.25.
        ColorTransform opaque = color;
        opaque.alphaMultiplier = 1;
        list.push_back(toEffect(ColorMatrixFilter::from(opaque)));
    }
    std::erase_if(list, [](const Effect& effect) { return effect.changesNothing(); });
    // No effects must mean null rather than an empty list, since blendsWithBackdrop tests only the
    // pointer.
    effects = list.empty() ? nullptr : std::make_shared<const Effects>(std::move(list));
}

Rect Placed::unmaskedBounds() const {
    Rect area = drawing->bounds;
    if (effects)
        for (const Effect& effect : *effects)
            area = effect.bounds(area);
    return area;
}

bool Placed::blendsWithBackdrop() const {
    if (blend == BlendMode::Normal)
        return drawing->blendsWithBackdrop && !effects;
    return blend != BlendMode::Layer;
}

// Needs the other members set first. Hiding is final: the drawing is let go, so sealing again
// cannot bring it back.
void Placed::seal() {
    Rect area = drawing ? unmaskedBounds() : Rect{};
    if (mask)
        area = area.intersected(maskMatrix.apply(mask->bounds));
    if (area.isEmpty() || !matrix.isInvertible()) {
        drawing = nullptr;
        bounds = {};
        coverage = 0;
        signature = 0;
        return;
    }

    bounds = matrix.apply(area);
    // Two children that each fill the same 10 by 10 bounds give a coverage of 200 and a share of
    // 2. Placed at twice the size, the bounds cover 400 and the coverage is 800.
    const double share = drawing->coverage / drawing->bounds.area();
    coverage = alpha > 0 ? bounds.area() * share : 0;
    fixed = fixed && drawing->fixed;

    Signature sum;
    // The members fixed, apart and turningUntil stay out, so changing them alone leaves the
    // signature as it was.
    sum.add(drawing->signature, matrix, alpha, blend, effects ? signatureOf(*effects) : 0);
    if (mask)
        sum.add(mask->signature, maskMatrix);
    signature = sum.value();
}

Placed place(SharedDrawing drawing, const Matrix& matrix) {
    Placed placed{.drawing = std::move(drawing), .matrix = matrix};
    placed.seal();
    return placed;
}

SharedDrawing Drawing::of(SharedShapeData shape) {
    if (!shape || shape->bounds().isEmpty())
        return nullptr;
    auto drawing = std::make_shared<Drawing>();
    // Refers into the shape, so all reading through the shape pointer must come before the move
    // below empties it.
    const auto& figures = shape->figures();
    drawing->signature = shape->signature();
    drawing->bounds = shape->bounds();
    if (std::any_of(figures.begin(), figures.end(), [](const Figure& figure) { return showsAnything(figure); }))
        drawing->coverage = drawing->bounds.area();
    if (figures.size() == 1 && figures.front().fill && !figures.front().stroke)
        drawing->rectangle = figures.front().path.asRect();
    drawing->shape = std::move(shape);
    return drawing;
}

SharedDrawing Drawing::of(std::shared_ptr<const Surface> picture) {
    auto drawing = std::make_shared<Drawing>();
    drawing->signature = picture->contentSignature();
    drawing->bounds = picture->area().toRect();
    drawing->coverage = drawing->bounds.area();
    drawing->picture = std::move(picture);
    return drawing;
}

SharedDrawing Drawing::of(std::vector<Placed> children) {
    std::erase_if(children, [](const Placed& child) { return !child.drawing; });
    if (children.empty())
        return nullptr;

    auto drawing = std::make_shared<Drawing>();
    Signature signature;
    for (const Placed& child : children) {
        signature.add(child.signature);
        drawing->bounds = drawing->bounds.united(child.bounds);
        drawing->coverage += child.coverage;
        drawing->fixed &= child.fixed;
        drawing->isolated |= child.blend == BlendMode::Erase;
        drawing->blendsWithBackdrop |= child.blendsWithBackdrop();
    }
    drawing->signature = signature.value();
    // In a layer of their own the children blend with each other, not with the backdrop.
    drawing->blendsWithBackdrop &= !drawing->isolated;

    const Placed& first = children.front();
    if (children.size() == 1 && first.drawing->rectangle && first.matrix.isAxisAligned())
        drawing->rectangle = first.matrix.apply(*first.drawing->rectangle);
    drawing->children = std::move(children);
    return drawing;
}

// Null stays null: seal accepts it, and the list maker drops the child.
SharedDrawing Drawing::moved(SharedDrawing drawing, const Matrix& matrix) {
    return of({place(std::move(drawing), matrix)});
}

SharedDrawing Drawing::clipped(SharedDrawing drawing, const Rect& clip) {
    if (!drawing || clip.contains(drawing->bounds))
        return drawing;
    Placed placed{.drawing = std::move(drawing)};
    placed.mask = of(std::make_shared<const ShapeData>(std::vector<Figure>{{Path::rect(clip), Paint{}}}));
    // An empty clip makes no mask, and a null mask means unmasked. Without this return the whole
    // drawing would show.
    if (!placed.mask)
        return nullptr;
    placed.seal();
    return of({std::move(placed)});
}

} // namespace solvenna::render

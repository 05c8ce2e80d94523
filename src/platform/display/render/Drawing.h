// What the display tree looks like, as values that never change. Objects describe themselves in these terms and share
// the descriptions of whatever has not changed; images keep them; the painter turns them into pixels.
#pragma once

#include "platform/display/Filter.h"
#include "platform/display/ShapeData.h"

#include <memory>
#include <vector>

namespace solvenna::render {

class Surface;
struct Drawing;
struct Effect;
using SharedDrawing = std::shared_ptr<const Drawing>;
using Effects = std::vector<Effect>;

/// Counts the frames that renderers were asked for.
[[nodiscard]] std::uint64_t currentFrame();
void beginFrame();

/// A drawing in its parent.
struct Placed {
    /// Null when there is nothing to see.
    SharedDrawing drawing;
    Matrix matrix;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
    /// Null when there are none.
    std::shared_ptr<const Effects> effects;
    SharedDrawing mask;
    /// From the mask's space to the drawing's.
    Matrix maskMatrix;

    /// Not expected to change, and so worth rasterising together with its neighbours.
    bool fixed = true;
    /// Painted from a raster of its own even among fixed neighbours, wherever it stands, so that one raster serves each
    /// place it stands at to the same fraction of a pixel: a letter of a text that changes often.
    bool apart = false;
    /// Until this frame it counts as turning or scaling, and is drawn from a raster that suits many angles and sizes.
    std::uint64_t turningUntil = 0;

    // Set by `seal`.
    Rect bounds;
    double coverage = 0;
    std::uint64_t signature = 0;

    /// Turns the filters, and whatever the colour transform does besides fading, into effects.
    void setLook(const FilterList& filters, const ColorTransform& color);
    /// Works out the last three members from the others.
    void seal();
    /// In the drawing's space, with the effects.
    [[nodiscard]] Rect unmaskedBounds() const;
    /// Whether its look depends on what lies below it.
    [[nodiscard]] bool blendsWithBackdrop() const;
};

/// A shape, a picture, or a list of placed drawings. Each maker returns null when given nothing to show.
struct Drawing {
    [[nodiscard]] static SharedDrawing of(SharedShapeData shape);
    [[nodiscard]] static SharedDrawing of(std::shared_ptr<const Surface> picture);
    /// Seals no child: they come sealed.
    [[nodiscard]] static SharedDrawing of(std::vector<Placed> children);
    [[nodiscard]] static SharedDrawing moved(SharedDrawing drawing, const Matrix& matrix);
    [[nodiscard]] static SharedDrawing clipped(SharedDrawing drawing, const Rect& clip);

    SharedShapeData shape;
    std::shared_ptr<const Surface> picture;
    std::vector<Placed> children;

    std::uint64_t signature = 0;
    Rect bounds;
    /// The summed areas of its visible parts: what painting them one by one would cost.
    double coverage = 0;
    /// Set when its outline is exactly one upright rectangle, which as a mask is a mere clip.
    std::optional<Rect> rectangle;
    /// Every child is fixed.
    bool fixed = true;
    /// A child erases, so the children need a layer of their own.
    bool isolated = false;
    bool blendsWithBackdrop = false;
};

/// A sealed placement with nothing but a matrix.
[[nodiscard]] Placed place(SharedDrawing drawing, const Matrix& matrix = {});

/// What a display object remembers of its last description.
struct Record {
    Placed placed;
    /// The drawing before the mask and the placement had their say.
    SharedDrawing content;
    std::uint64_t revision = 0;
    std::uint64_t turnedAt = 0;
    bool described = false;
    bool describing = false;
    bool placementStale = false;
    /// It has changed, been hidden or arrived late at least once.
    bool lively = false;
    /// It holds a mask from another branch of the tree, whose moves it is not told of.
    bool watchesFarMask = false;
};

} // namespace solvenna::render

/*
 * Draws display objects into images, once through the static functions or repeatedly into a
 * snapshot that stands in for a hidden clip. The constructor hides the clip, draws it and places
 * the picture in the clip's parent. Later draws reuse the first image and transform, and drawing
 * after dispose does nothing.
 */
#include "engine/slot/utils/BitmapInteractiveObject.h"

#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

// The three colour rows are equal, which makes the result grey, and their weights add up to 1, so
// white stays white. The last row keeps alpha.
ColorMatrixFilter grayFilter() {
    constexpr double RED = 0.2225;
    constexpr double GREEN = 0.7169;
    constexpr double BLUE = 0.0606;
    return {{RED, GREEN, BLUE, 0, 0, RED, GREEN, BLUE, 0, 0, RED, GREEN, BLUE, 0, 0, 0, 0, 0, 1, 0}};
}

Matrix drawingTransform(const DisplayObject& clip, const Rect& bounds) {
    // Bounds that begin at (-20, 10) are shifted by (20, -10), so that their corner falls on the
    // image's origin.
    return Matrix::translation(-bounds.x, -bounds.y).scaled(clip.scaleX(), clip.scaleY());
}

Ref<Image> imageFor(const Rect& bounds) {
    // A width of 0.4 is cut to 0 and then raised to 1, so the image has at least one pixel each
    // way.
    return make<Image>(std::max(1, static_cast<int>(bounds.width)), std::max(1, static_cast<int>(bounds.height)));
}

} // namespace

Ref<Image> BitmapInteractiveObject::getBitmap(const DisplayObject& clip, Ref<Image> output, bool grayscale) {
    if (clip.bounds().isEmpty())
        return {};
    const Rect bounds = clip.localBounds(Extent::Fills).truncated();
    // A reused image keeps its size and must be cleared, or the previous drawing would show
    // through.
    if (output)
        output->clear();
    else
        output = imageFor(bounds);
    output->draw(clip, drawingTransform(clip, bounds));
    if (grayscale)
        output->applyFilter(grayFilter());
    return output;
}

Ref<Bitmap> BitmapInteractiveObject::rasterizeClip(const DisplayObject& clip, bool grayscale) {
    auto bitmap = make<Bitmap>(getBitmap(clip, {}, grayscale));
    bitmap->setPosition(clip.position() + clip.localBounds(Extent::Fills).truncated().topLeft());
    return bitmap;
}

BitmapInteractiveObject::BitmapInteractiveObject(DisplayObject& clip)
    : clip_(clip), snapshot_(make<Bitmap>()), visible_(clip.visible()) {
    // visible_ has already taken the clip's own visibility in the initializer list; reading it
    // after this line would give false.
    clip.setVisible(false);
    updateOrCreateBitmap();
    // The clip and its picture leave with this object, the picture first.
    if (Container* parent = clip.parent()) {
        leaveWith(this, clip);
        placeAt(this, *parent, snapshot_, parent->indexOf(clip) + 1);
    }
}

void BitmapInteractiveObject::setGrayScale() {
    if (snapshot_ && snapshot_->image())
        draw({grayFilter()});
}

void BitmapInteractiveObject::draw(const FilterList& filters) {
    // A clip that is empty at first leaves the snapshot without an image, and a later call creates
    // it.
    if (!clip_ || clip_->bounds().isEmpty())
        return;
    if (!snapshot_->image()) {
        const Rect bounds = clip_->localBounds();
        transform_ = drawingTransform(*clip_, bounds);
        snapshot_->setImage(imageFor(bounds));
        // Art that does not begin at its origin must not jump when the picture takes over.
        snapshot_->setPosition(clip_->position() + Point{bounds.x * clip_->scaleX(), bounds.y * clip_->scaleY()});
    }
    snapshot_->image()->redraw(*clip_, transform_, filters);
}

void BitmapInteractiveObject::setVisible(bool visible) {
    visible_ = visible;
    if (snapshot_)
        snapshot_->setVisible(visible);
}

void BitmapInteractiveObject::dispose() {
    if (!clip_)
        return;
    scope().close();
    snapshot_.reset();
    // The clip gets the visibility last asked of this object, and a second dispose stops at the
    // empty reference.
    clip_->setVisible(visible_);
    clip_.reset();
}

} // namespace solvenna::engine

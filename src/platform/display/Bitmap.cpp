/*
 * Shows an image by keeping itself in that image's list of viewers, and takes its bounds, hit area
 * and drawing from the image, or nothing when there is none.
 */
#include "platform/display/Bitmap.h"

namespace solvenna {

Bitmap::Bitmap(Ref<Image> image) {
    setImage(std::move(image));
}

Bitmap::~Bitmap() {
    stopViewing();
}

void Bitmap::setImage(Ref<Image> image) {
    // Must come first, while image_ still names the old image; setting the same image again then
    // leaves one entry.
    stopViewing();
    image_ = std::move(image);
    if (image_)
        image_->viewers_.push_back(this);
    invalidate();
}

bool Bitmap::isInertLeaf() const {
    // A plain image holds pixels and nothing that runs.
    return typeid(*this) == typeid(Bitmap) && holdsNothingOfOthers() && (!image_ || typeid(*image_) == typeid(Image));
}

void Bitmap::stopViewing() {
    if (image_)
        std::erase(image_->viewers_, this);
}

Rect Bitmap::contentBounds(const Matrix& matrix, Extent /*extent*/) const {
    return matrix.apply(image_ ? image_->rect() : Rect{});
}

bool Bitmap::hasArtAt(Point local) const {
    return image_ && image_->rect().contains(local);
}

render::SharedDrawing Bitmap::describeContent() const {
    return image_ ? image_->describe() : nullptr;
}

} // namespace solvenna

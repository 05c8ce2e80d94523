/*
 * Draws a container into a picture, or wraps a copy of a picture in a new container.
 */
#include "lobby/preloader/utils/DisplayConverter.h"

#include "platform/core/NumberText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

namespace solvenna::lobby {

Ref<Bitmap> DisplayConverter::spriteToBitmap(const Container& container) {
    // Each side is at least one pixel, so an empty container still gives a picture.
    const auto image = make<Image>(std::max(toInt(container.width()), 1), std::max(toInt(container.height()), 1));
    image->draw(container);
    return make<Bitmap>(image);
}

Ref<Container> DisplayConverter::bitmapToSprite(const Bitmap& bitmap) {
    const auto sprite = make<Container>();
    // A bitmap without an image gives one that is empty too.
    sprite->add<Bitmap>(bitmap.image() ? bitmap.image()->clone() : Ref<Image>());
    return sprite;
}

} // namespace solvenna::lobby

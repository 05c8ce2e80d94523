// Between containers and pictures of them.
#pragma once

#include "platform/core/Object.h"

namespace solvenna {
class Bitmap;
class Container;
} // namespace solvenna

namespace solvenna::lobby {

struct DisplayConverter {
    /// What lies left of or above the container's origin is cut off.
    static Ref<Bitmap> spriteToBitmap(const Container& container);
    /// The new container shows a copy of the picture.
    static Ref<Container> bitmapToSprite(const Bitmap& bitmap);
};

} // namespace solvenna::lobby

// A picture of the sectors, centred on its origin. This is what turns: one bitmap in place of twenty clips with texts.
#pragma once

#include "lobby/utils/ClientUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

namespace solvenna::lobby::wheel {

class WheelHolderCached final : public Container {
public:
    explicit WheelHolderCached(DisplayObject& holder) : holder_(holder), image_(ClientUtils::getBitmap(holder)) {
        auto& bitmap = add<Bitmap>(image_);
        bitmap.setPosition(-bitmap.width() / 2, -bitmap.height() / 2);
    }

    /// Draws the sectors again.
    void update() { ClientUtils::getBitmap(*holder_, image_.get()); }

    /// The degrees that the current spin has still to go.
    double distance = 0;

private:
    Ref<DisplayObject> holder_;
    Ref<Image> image_;
};

} // namespace solvenna::lobby::wheel

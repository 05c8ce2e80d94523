// One friend in a picker's list. There may be thousands, so a row holds only pictures of its art, and only while it is
// near the list's window.
#pragma once

#include "lobby/components/slider/TouchSlider.h"
#include "platform/core/OwnedCallback.h"

#include <array>

namespace solvenna {
class Bitmap;
class Image;
} // namespace solvenna

namespace solvenna::lobby {

class ListItem final : public Container, public ISliderItem {
public:
    using ClickHandler = OwnedCallback<ListItem&>;

    /// It starts hidden.
    ListItem(std::string friendName, std::string id, ClickHandler onClicked);

    /// The friend's social id.
    const std::string& getData() const { return id_; }
    /// The look in the list of those who can be picked.
    void setNormalSkin() { setSkin(TYPE_NORMAL); }
    /// The look in the list of the picked.
    void setUnSelectSkin() { setSkin(TYPE_UNSELECTED); }

    void show() override;
    void hide() override;
    void destroy() override;

    const std::string itemName;

private:
    enum Skin { TYPE_NORMAL, TYPE_UNSELECTED };

    void setSkin(Skin skin);

    std::string id_;
    Skin skin_ = TYPE_NORMAL;
    Ref<Bitmap> display_;
    std::array<Ref<Image>, 2> pictures_;
};

} // namespace solvenna::lobby

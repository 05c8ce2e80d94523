// The drawer's bar: a row of tiles that the player pages through, and a wait clip.
#pragma once

#include "lobby/components/slider/TouchSlider.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class Tablo final : public Object {
public:
    static constexpr int NUM_OF_VISIBLE_ICONS = 5;

    explicit Tablo(Clip& graphic);

    Clip& getGraphic() const { return *graphic_; }
    void addIcon(DisplayObject& icon) { slider_->addItem(icon); }
    const std::vector<Ref<DisplayObject>>& getIcons() const { return slider_->getItems(); }
    void removeAllChilds();
    void checkActiveIcons() const { slider_->checkActiveItems(); }

    /// Also empties the bar.
    void showWait();
    void hideWait();
    void lock() { slider_->lockDrag(); }
    void unlock() { slider_->unLockDrag(); }
    void remove() { slider_->remove(); }

private:
    Ref<Clip> graphic_;
    Ref<Clip> wait_;
    Ref<TouchSlider> slider_;
};

} // namespace solvenna::lobby

#include "platform/display/Placement.h"

#include "platform/core/Connection.h"

namespace solvenna {

namespace {

/// Lives in the owner's scope and holds itself until it is cancelled.
class Placement final : public Registration {
public:
    Placement(Owner owner, DisplayObject& art) : Registration(owner), art_(art) {}

    void hold(Ref<Placement> self) { self_ = std::move(self); }

private:
    void onCancel() override {
        if (art_)
            art_->removeFromParent();
        self_.reset();
    }

    Weak<DisplayObject> art_;
    Ref<Placement> self_;
};

} // namespace

void detail::placeArt(Owner owner, Container& container, DisplayObject& art, std::optional<int> index) {
    if (owner.scope().isClosed())
        return;
    // Made before the art moves, so that a listener of its arrival that ends the owner takes it out again.
    const auto placement = make<Placement>(owner, art);
    placement->hold(placement);
    if (index)
        container.addChildAt(art, *index);
    else
        container.addChild(art);
}

} // namespace solvenna

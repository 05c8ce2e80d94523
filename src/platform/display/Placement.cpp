#include "platform/display/Placement.h"

#include "platform/core/Connection.h"

namespace solvenna {

namespace {

/// Lives in the owner's scope, and holds itself until the art leaves or the owner ends.
class Placement final : public Registration {
public:
    Placement(Owner owner, DisplayObject& art) : Registration(owner), art_(art) {}

    /// Keeps it alive while it lasts; one made for an owner that has ended is dropped with its last reference.
    void hold(Ref<Placement> self) {
        if (isActive())
            self_ = std::move(self);
    }

    /// From now on the art leaving its place, by any call, ends the placement.
    void watch() {
        if (!isActive() || !art_)
            return;
        art_->on(EventKind::Removed, *this, [this](const Event& event) {
            if (event.target != art_.get())
                return;
            finish();
            release();
        });
    }

private:
    void onCancel() override {
        const Weak<DisplayObject> art = art_;
        release();
        if (art)
            art->removeFromParent();
    }

    void release() {
        scope().close();
        self_.reset();
    }

    Weak<DisplayObject> art_;
    Ref<Placement> self_;
};

} // namespace

void detail::placeArt(Owner owner, Container& container, DisplayObject& art, std::optional<int> index) {
    // Registered before the art moves, so that a listener of its arrival that ends the owner takes it out again.
    const auto placement = make<Placement>(owner, art);
    if (!placement->isActive())
        return;
    placement->hold(placement);
    if (index)
        container.addChildAt(art, *index);
    else
        container.addChild(art);
    placement->watch();
}

void detail::holdArt(Owner owner, DisplayObject& art) {
    if (!art.parent())
        return;
    const auto placement = make<Placement>(owner, art);
    placement->hold(placement);
    placement->watch();
}

} // namespace solvenna

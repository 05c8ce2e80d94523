// Art that a module or a part puts into a container that belongs to someone else: a layer of the reels, the HUD, the
// animation layer over all. It stays there for as long as its owner: when the owner's scope closes, the art leaves the
// container, the last placed first, so no `dispose` takes it down by hand.
//
//     layer_ = placeNew<Container>(this, reelsView.GetAni());
//     place(this, hud, *counter_);
//
// A placement lasts until the art leaves the container, by any call, or the owner ends: art that is taken down earlier
// is placed again when it comes back. A step that must take it down before a last message does so by
// `removeFromParent()`. Art that is in its container already, and that the owner takes charge of there, is held by
// `leaveWith(this, clip)` in the same way.
#pragma once

#include "platform/display/Container.h"

#include <optional>

namespace solvenna {

namespace detail {
void placeArt(Owner owner, Container& container, DisplayObject& art, std::optional<int> index);
void holdArt(Owner owner, DisplayObject& art);
} // namespace detail

/// Adds `art` on top of `container`'s children until `owner` ends. Once the owner has ended, nothing is added.
template <std::derived_from<DisplayObject> T>
T& place(Owner owner, Container& container, T& art) {
    detail::placeArt(owner, container, art, std::nullopt);
    return art;
}
template <class T>
T& place(Owner owner, Container& container, const Ref<T>& art) {
    return place(owner, container, *art);
}

/// The same at `index`, as `addChildAt`.
template <std::derived_from<DisplayObject> T>
T& placeAt(Owner owner, Container& container, T& art, int index) {
    detail::placeArt(owner, container, art, index);
    return art;
}
template <class T>
T& placeAt(Owner owner, Container& container, const Ref<T>& art, int index) {
    return placeAt(owner, container, *art, index);
}

/// Makes a T and places it: `layer_ = placeNew<Container>(this, reels.GetAni());`
template <class T, class... Args>
T& placeNew(Owner owner, Container& container, Args&&... args) {
    return place(owner, container, make<T>(std::forward<Args>(args)...));
}

/// Leaves `art` where it is, and takes it out of that container when `owner` ends. Art without a parent, or an owner
/// that has ended, is left alone.
template <std::derived_from<DisplayObject> T>
T& leaveWith(Owner owner, T& art) {
    detail::holdArt(owner, art);
    return art;
}
template <class T>
T& leaveWith(Owner owner, const Ref<T>& art) {
    return leaveWith(owner, *art);
}

} // namespace solvenna

// The ordered list under the module manager and the updater. Its members may add and remove members while it is being
// walked: a walk reaches, once, everything that is live when its turn comes.
#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace solvenna::engine {

/// T has `IsLive()`. A member that has died keeps its place until `purge`.
template <class T>
class LiveList {
public:
    /// A member that is here already moves to the end.
    void append(T& member) {
        drop(member);
        slots_.emplace_back(member);
    }

    void drop(const T& member) {
        vacate([&](const T& candidate) { return &candidate == &member; });
    }

    /// Drops the dead, and tells `onDropped` of each.
    template <class OnDropped>
    void purge(OnDropped onDropped) {
        vacate([&](T& member) {
            if (member.IsLive())
                return false;
            onDropped(member);
            return true;
        });
    }

    void purge() {
        purge([](T&) {});
    }

    template <class Visit>
    void forEachLive(Visit visit) {
        const Walk walk(*this);
        for (std::size_t index = 0; index < slots_.size(); ++index)
            if (T* member = slots_[index].get(); member && member->IsLive())
                visit(*member);
    }

    /// The members of this moment, the dead among them.
    std::vector<T*> members() const {
        std::vector<T*> found;
        for (const Ref<T>& slot : slots_)
            if (slot)
                found.push_back(slot.get());
        return found;
    }

private:
    /// Keeps the places fixed while it lasts.
    struct Walk {
        explicit Walk(LiveList& walked) : list(walked) { ++list.walks_; }
        ~Walk() { --list.walks_; }
        LiveList& list;
    };

    template <class Test>
    void vacate(Test leaves) {
        for (Ref<T>& slot : slots_)
            if (slot && leaves(*slot))
                slot.reset();
        if (walks_ == 0)
            std::erase_if(slots_, [](const Ref<T>& slot) { return !slot; });
    }

    std::vector<Ref<T>> slots_;
    int walks_ = 0;
};

} // namespace solvenna::engine

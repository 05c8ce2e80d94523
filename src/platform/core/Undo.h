// What puts back a change that lasts for as long as its owner: art taken out of a container, a text given back, a
// module removed, a sound stopped, a mask, a drag or a cursor ended. The undo runs once, when the owner's scope closes,
// in the scope's order (the last registered first):
//
//     drag_ = undoWith(this, [item = Weak<Clip>(item)] { if (item) item->stopDrag(); });
//     ...
//     drag_.cancel(); // dropped by hand: the owner's end does nothing more
#pragma once

#include "platform/core/Object.h"

#include <functional>

namespace solvenna {

class UndoStep;

/// The caller's handle on an undo. Dropping it leaves the undo in place: it is the owner's scope that holds it.
class Undo {
public:
    Undo() = default;

    /// Until it has run or been cancelled. An undo made for an owner that has ended is never active.
    bool isActive() const;
    /// It never runs: what it would put back has been put back another way, or is to stay.
    void cancel() const;
    /// Its own scope, which closes when it runs or is cancelled: for callbacks that last only as long as the undo.
    /// Only while it is active.
    Scope& scope() const;

private:
    friend Undo undoWith(Owner owner, std::function<void()> undo);
    explicit Undo(UndoStep& step);

    Weak<UndoStep> step_;
};

/// Runs `undo` when `owner` ends. For an owner that has ended already it keeps nothing and runs nothing: the caller
/// checks `isActive()` where the change must not be made then.
Undo undoWith(Owner owner, std::function<void()> undo);

} // namespace solvenna

#include "platform/core/Undo.h"

#include "platform/core/Connection.h"
#include "platform/core/Error.h"

#include <utility>

namespace solvenna {

/// Lives in the owner's scope, and holds itself until it has run or been cancelled.
class UndoStep final : public Registration {
public:
    UndoStep(Owner owner, std::function<void()> undo) : Registration(owner), undo_(std::move(undo)) {}

    void hold(Ref<UndoStep> self) {
        if (isActive())
            self_ = std::move(self);
    }

    /// Leaves without running.
    void drop() {
        finish();
        release();
    }

private:
    void onCancel() override {
        // Everything that belongs to the step ends before the undo runs; the step itself is freed after the event.
        const std::function<void()> undo = std::exchange(undo_, {});
        release();
        if (undo)
            undo();
    }

    void release() {
        undo_ = {};
        scope().close();
        self_.reset();
    }

    std::function<void()> undo_;
    Ref<UndoStep> self_;
};

Undo::Undo(UndoStep& step) : step_(step) {}

bool Undo::isActive() const {
    const UndoStep* step = step_.get();
    return step && step->isActive();
}

void Undo::cancel() const {
    if (UndoStep* step = step_.get(); step && step->isActive())
        step->drop();
}

Scope& Undo::scope() const {
    if (!isActive())
        throw Error("an undo that has ended has no scope");
    return step_->scope();
}

Undo undoWith(Owner owner, std::function<void()> undo) {
    const auto step = make<UndoStep>(owner, std::move(undo));
    step->hold(step);
    return Undo(*step);
}

} // namespace solvenna

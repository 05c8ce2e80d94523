/*
 * Ends a scope's registrations and links a child scope to its parent by a registration in the
 * parent's scope, which either side cancels when it closes.
 */
#include "platform/core/Scope.h"

#include "platform/core/Connection.h"
#include "platform/core/Error.h"

#include <utility>

namespace solvenna {

void Scope::cancelAll() {
    while (newest_)
        newest_->cancel();
}

void Scope::close() {
    // Set before cancelling, so that whatever onCancel() tries to register here is refused.
    closed_ = true;
    cancelAll();
    if (nesting_)
        nesting_->cancel();
    nestingHold_.reset();
}

/// Lives in the parent's scope; cancelling it closes the child. The child cancels it when it closes first.
class ScopeNesting final : public Registration {
public:
    ScopeNesting(Owner parent, Scope& child) : Registration(parent), child_(&child) {}

private:
    void onCancel() override {
        // Both pointers are emptied before close(), which would otherwise cancel this link again.
        // If the child closed first, this second close() finds nothing left to cancel.
        if (Scope* child = std::exchange(child_, nullptr)) {
            child->nesting_ = nullptr;
            child->close();
        }
    }

    Scope* child_;
};

void Scope::nestIn(const Owner& parent) {
    if (nesting_)
        throw Error("a scope nests in one parent only");
    if (parent.scope().isClosed()) {
        close();
        return;
    }
    auto link = make<ScopeNesting>(parent, *this);
    nesting_ = link.get();
    nestingHold_ = std::make_shared<Ref<ScopeNesting>>(std::move(link));
}

} // namespace solvenna

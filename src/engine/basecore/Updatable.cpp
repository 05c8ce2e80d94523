#include "engine/basecore/Updatable.h"

#include "engine/basecore/CModule.h"
#include "engine/basecore/Updater.h"
#include "platform/core/Connection.h"

namespace solvenna::engine {

/// Lives in the scope of an item's owner, and removes the item when that scope closes.
class Updatable::Ending final : public Registration {
public:
    Ending(Owner owner, Updatable& item) : Registration(owner), item_(item) {}

    /// Lets the owner go, leaving the item as it is.
    void release() {
        item_.reset();
        cancel();
    }

private:
    void onCancel() override {
        if (item_)
            item_->RemoveSelf();
    }

    Weak<Updatable> item_;
};

void Updatable::endWith(Owner owner) {
    // An item ends with the module of its updater anyway.
    if (!isLive_ || (updater_->module_ && &updater_->module_->scope() == &owner.scope()))
        return;
    stopEnding();
    ending_ = make<Ending>(owner, *this);
    if (!ending_->isActive())
        RemoveSelf();
}

void Updatable::stopEnding() {
    if (const Ref<Ending> ending = std::exchange(ending_, {}))
        ending->release();
}

void Updatable::RemoveSelf() {
    if (updater_)
        updater_->remove(*this);
}

void Updatable::Add(const Ref<Updatable>& item) {
    if (updater_)
        updater_->add(item);
}

int Updatable::SendUpdaterMessage(const Envelope& msg) {
    return updater_ ? updater_->sendToItems(msg, this) : 0;
}

int Updatable::SendOwnModuleMessage(const Envelope& msg) {
    return updater_ ? updater_->SendOwnModuleMessage(msg) : 0;
}

int Updatable::SendModuleMessage(const Envelope& msg) {
    return updater_ ? updater_->SendModuleMessage(msg, false) : 0;
}

int Updatable::SendModuleMessageExclude(const Envelope& msg) {
    return updater_ ? updater_->SendModuleMessage(msg, true) : 0;
}

bool Updatable::isFor(int id, const Envelope& msg, const Message<ItemFilter>& message) {
    const ItemFilter* filter = msg.as(message);
    return filter && filter->value_or(id) == id;
}

} // namespace solvenna::engine

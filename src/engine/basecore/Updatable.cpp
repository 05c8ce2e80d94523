#include "engine/basecore/Updatable.h"

#include "engine/basecore/Updater.h"

namespace solvenna::engine {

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

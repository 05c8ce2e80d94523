/*
 * Steps a module's items through a clock and carries messages between items and modules. `remove`
 * only marks an item dead and closes its scope; its place in the list and its `updater_` last
 * until `cleanUp`, which ends each `Update` and `removeAll`.
 */
#include "engine/basecore/Updater.h"

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

Updater::Updater(CModule* module) : module_(module) {}

Updater::~Updater() {
    for (Updatable* item : items_.members()) {
        // Items may outlive the updater through references held elsewhere, so they must not keep a
        // pointer to it.
        item->updater_ = nullptr;
        item->isLive_ = false;
    }
}

void Updater::add(const Ref<Updatable>& item) {
    // A module that has closed starts nothing more.
    if (module_ && module_->scope().isClosed())
        return;
    if (item->updater_)
        item->updater_->items_.drop(*item);
    items_.append(*item);
    item->updater_ = this;
    item->isLive_ = true;
    // An item that was removed earlier has a closed scope, which must reopen before its step is
    // registered there.
    item->scope().reopen();
    item->stepping_.replace(clock_.every(*item, [&item = *item] { item.Update(); }));
    item->onAdded();
}

void Updater::remove(Updatable& item) {
    // The flag falls first, so a `dispose` that calls `RemoveSelf` does not start the removal
    // again.
    if (!std::exchange(item.isLive_, false))
        return;
    item.dispose();
    item.scope().close();
    item.stopEnding();
}

void Updater::removeAll() {
    items_.forEachLive([this](Updatable& item) { remove(item); });
    cleanUp();
}

void Updater::Update() {
    clock_.advance();
    cleanUp();
}

void Updater::cleanUp() {
    items_.purge([](Updatable& item) { item.updater_ = nullptr; });
}

int Updater::sendToItems(const Envelope& msg, const Updatable* exclude) {
    int answer = 0;
    items_.forEachLive([&](Updatable& item) {
        if (&item != exclude)
            answer |= item.ProcessMessage(msg);
    });
    return answer;
}

int Updater::SendModuleMessage(const Envelope& msg, bool exclude) {
    if (!module_)
        return 0;
    return exclude ? module_->SendMessageExclude(msg) : module_->SendMessageToAll(msg);
}

int Updater::SendOwnModuleMessage(const Envelope& msg) {
    return module_ ? module_->ProcessMessage(msg) : 0;
}

} // namespace solvenna::engine

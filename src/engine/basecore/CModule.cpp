#include "engine/basecore/CModule.h"

#include "engine/basecore/CModuleManager.h"

#include <utility>

namespace solvenna::engine {

namespace {

/// Messages are delivered within the call that sends them, so the innermost send is the one being handled.
CModule* sending = nullptr;

/// Delivers with `sender` as the one that sent, and gives the outer send back its own afterwards.
int deliver(CModule* sender, CModuleManager& manager, const Envelope& msg, const CModule* exclude) {
    CModule* const outer = std::exchange(sending, sender);
    struct Restore {
        CModule* outer;
        ~Restore() { sending = outer; }
    } restore{outer};
    return manager.SendMessage(msg, exclude);
}

} // namespace

CModule::CModule() = default;
// Destructors send no messages: owned modules that a failed `dispose` left are not removed from here.
CModule::~CModule() {
    for (const OwnedModule& owned : owned_)
        owned.removal.cancel();
}

void CModule::dispose() {
    // The last added first; the module may be added again later, and own others then.
    owned_.clear();
    ownedScope_.close();
    ownedScope_.reopen();
    updater_.dispose();
    scope().close();
    removeAllChildren();
    manager_.reset();
}

bool CModule::sends() {
    return manager_ && !scope().isClosed();
}

int CModule::SendMessageExclude(const Envelope& msg) {
    return sends() ? deliver(this, *manager_, msg, this) : 0;
}

int CModule::SendMessageToAll(const Envelope& msg) {
    return sends() ? deliver(this, *manager_, msg, nullptr) : 0;
}

CModule* CModule::sender() {
    return sending;
}

void CModule::RemoveSelf() {
    if (manager_)
        manager_->removeModule(*this);
}

void CModule::Add(const Ref<CModule>& module, Container* parent) {
    if (sends())
        manager_->Add(module, parent);
}

void CModule::AddOwned(const Ref<CModule>& module, Container* parent) {
    if (!sends())
        return;
    // One that has gone on its own lets go of its undo, so that a long-lived module keeps no trail of them.
    std::erase_if(owned_, [](const OwnedModule& owned) {
        if (owned.module && owned.module->ModuleManager())
            return false;
        owned.removal.cancel();
        return true;
    });
    owned_.push_back({module, undoWith(ownedScope_, [added = Weak<CModule>(module)] {
                          if (added)
                              added->RemoveSelf();
                      })});
    manager_->Add(module, parent);
}

void CModule::ToTop() {
    if (manager_)
        manager_->ToTop(*this);
}

void CModule::Behind(CModule& target) {
    if (manager_)
        manager_->Behind(*this, target);
}

} // namespace solvenna::engine

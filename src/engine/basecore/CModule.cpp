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
CModule::~CModule() = default;

void CModule::dispose() {
    const std::vector<Weak<CModule>> owned = std::exchange(owned_, {});
    for (auto module = owned.rbegin(); module != owned.rend(); ++module)
        if (CModule* added = module->get())
            added->RemoveSelf();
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
    std::erase_if(owned_, [](const Weak<CModule>& added) { return !added || !added->ModuleManager(); });
    owned_.emplace_back(module);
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

// The base of every engine module: a container that is stepped once a frame and talks to the others by messages.
// docs/architecture.md shows a whole one under "Writing an engine module".
#pragma once

#include "engine/basecore/GameState.h"
#include "engine/basecore/Updater.h"
#include "platform/core/Undo.h"
#include "platform/display/Container.h"

#include <concepts>
#include <vector>

namespace solvenna::engine {

class CModuleManager;

/// What the manager asks of a module.
class IModule {
public:
    virtual ~IModule() = default;

    virtual void init() = 0;
    virtual void Update() = 0;
    virtual int ProcessMessage(const Envelope& msg) = 0;
};

class CModule : public Container, public IModule {
public:
    /// Asks modules to remove themselves. Each module decides whether it does.
    static constexpr Message<> DESTROY{"DESTROY"};

    CModule();
    ~CModule() override;

    /// Called when the module has been added: it is live, and can send, receive and add.
    void init() override {}
    /// Steps the items of `updater()`. An override that has items calls this where they are due.
    void Update() override { updater_.Update(); }
    /// Answers are bit sets, which a broadcast ORs together; 0 is "no" or "not mine".
    int ProcessMessage(const Envelope& /*msg*/) override { return 0; }
    /// Removes the modules it added with AddOwned, ends the module's callbacks and items, removes its children and
    /// leaves the manager. An override takes away what the module has put elsewhere, sends its last messages, and then
    /// calls this.
    virtual void dispose();

    bool IsLive() const { return isLive_; }
    /// A module that throws at a broadcast is logged and goes on, as after any event. One marked so, as the slot marks
    /// its features, is removed instead: its art or data is broken, and the game goes on without it.
    void endOnFailure() { endsOnFailure_ = true; }
    bool endsOnFailure() const { return endsOnFailure_; }
    /// Empty before the module is added and after it has been disposed of.
    const Weak<CModuleManager>& ModuleManager() const { return manager_; }
    Updater& updater() { return updater_; }

    // Without a manager, and once the module's scope has closed, these do nothing and answer 0: code that goes on after
    // a call that removed its module sends nothing more.

    /// To every other module.
    int SendMessageExclude(const Envelope& msg);
    template <class Payload>
    int SendMessageExclude(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return SendMessageExclude({message, payload});
    }

    /// To every module, this one included.
    int SendMessageToAll(const Envelope& msg);
    template <class Payload>
    int SendMessageToAll(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return SendMessageToAll({message, payload});
    }

    /// The module whose message is being delivered, or null when it came from elsewhere (the lobby, a test). Only valid
    /// while a receiver handles it: it tells apart what each sender holds.
    static CModule* sender();

    void RemoveSelf();

    /// Starts another module, shown in `parent` or else on top of all. It does not end with this one.
    void Add(const Ref<CModule>& module, Container* parent = nullptr);
    /// The same, for a module that ends with this one: it is removed first thing in this one's `dispose`, after the
    /// override's own steps, the last added first. One removed before goes on its own.
    void AddOwned(const Ref<CModule>& module, Container* parent = nullptr);
    /// Makes a module and starts it.
    template <class Module, class... Args>
    Module& Add(Args&&... args) {
        const auto module = make<Module>(std::forward<Args>(args)...);
        Add(module);
        return *module;
    }

    /// Makes a module and starts it, if this one can still start others: for a module whose making has effects.
    template <std::invocable Make>
    void AddNew(Make makeModule, Container* parent = nullptr) {
        if (sends())
            Add(makeModule(), parent);
    }

    void ToTop();
    /// Puts `target` directly below this module.
    void Behind(CModule& target);

private:
    friend class CModuleManager;

    bool sends();

    Updater updater_{this};
    Weak<CModuleManager> manager_;
    /// The modules from AddOwned, each with the undo that removes it. They have a scope of their own, which `dispose`
    /// closes before the items and the module's scope, as it always has.
    struct OwnedModule {
        Weak<CModule> module;
        Undo removal;
    };
    std::vector<OwnedModule> owned_;
    Scope ownedScope_;
    bool isLive_ = false;
    bool endsOnFailure_ = false;
};

/// Marks the modules that display wins, so that one can be swapped for another.
class IWinAnimation : public CModule {};

} // namespace solvenna::engine

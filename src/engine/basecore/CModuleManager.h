// Holds a game's modules in the order of their adding, steps them and broadcasts to them. It also measures the frame
// rate, and tells the modules whether the device keeps up with heavy animations.
#pragma once

#include "engine/basecore/CModule.h"
#include "platform/core/Time.h"

namespace solvenna::engine {

class CModuleManager final : public Container {
public:
    static constexpr double MIN_FPS = 24;
    /// Frames until the next check of the frame rate, after a good and after a bad result.
    static constexpr int DELAY_VERIFICATION_ENABLE = 150;
    static constexpr int DELAY_VERIFICATION_DISABLE = 3600;

    explicit CModuleManager(double frameRate);

    /// The rate by which the engine counts time: that of the newest manager, whatever the display does later.
    static double fps();
    /// One step of the engine, in seconds.
    static double dt() { return 1 / fps(); }
    /// The whole steps that cover a duration; at least one.
    static int framesIn(Seconds duration);

    /// Makes the module live, shows it in `parent` or else on top of all, and runs its `init`.
    void Add(const Ref<CModule>& module, Container* parent = nullptr);
    template <class Module, class... Args>
    Module& Add(Args&&... args) {
        const auto module = make<Module>(std::forward<Args>(args)...);
        Add(module);
        return *module;
    }

    void removeModule(CModule& module) { disposeModule(module); }
    static void disposeModule(CModule& module);
    /// Forgets the removed modules. Every `Add` begins with this.
    void cleanUpModules() { modules_.purge(); }

    /// To every live module but `exclude`; the answers are OR-ed. A module whose handling throws is logged, removed if
    /// it ends on failure, and the others hear the message all the same.
    int SendMessage(const Envelope& msg, const CModule* exclude = nullptr);
    template <class Payload>
    int SendMessage(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return SendMessage({message, payload});
    }

    /// An error in one module's step is logged, and does not keep the others from theirs.
    void Update();

    void ToTop(CModule& module);
    /// Puts `target` directly below `module`, if both are children of the manager.
    void Behind(CModule& module, CModule& target);

    /// The first module of that class, or null. A removed module is found until the next `Add`.
    template <class Module>
    Module* GetModule() const {
        for (CModule* module : modules_.members())
            if (auto* found = dynamic_cast<Module*>(module))
                return found;
        return nullptr;
    }

    /// The last measured rate; 0 before the first measurement.
    double currentFps() const { return currentFps_; }

    /// Disposes of the modules from the last added to the first.
    void dispose();

private:
    void calculateFps();
    void disableHeavyAnimations();
    void watchPointer();

    LiveList<CModule> modules_;
    bool disposed_ = false;
    bool pointerOutside_ = false;
    int framesCounted_ = 0;
    Seconds measuredAt_{};
    double currentFps_ = 0;
    int framesToCheck_ = DELAY_VERIFICATION_ENABLE;
};

} // namespace solvenna::engine

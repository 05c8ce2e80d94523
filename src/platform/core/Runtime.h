// Everything that the application gets from the machine it runs on. A back end derives from it and supplies the
// parts. One runtime exists at a time, and runtime() finds it.
#pragma once

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/StateStore.h"

namespace solvenna {

class Audio;
class Files;
class Network;
class Services;
class Stage;
class Stores;

class Runtime {
public:
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    virtual ~Runtime();

    Loop& loop() { return loop_; }
    Random& random() { return random_; }

    Stage& stage() const;
    Audio& audio() const;
    Network& network() const;
    Files& files() const;
    Stores& stores() const;
    Services& services() const;

    /// The time of day, counted from the start of 1970 (UTC). It moves with the loop's clock.
    Seconds calendarTime() const { return startTime_ + loop_.now(); }

    /// Owns the callbacks that must last as long as the application.
    Scope& scope() { return scope_; }

    /// The runtime's one value of this type.
    template <class T>
    T& state() {
        return state_.get<T>();
    }
    template <class T>
    T* findState() const {
        return state_.find<T>();
    }

    /// Every diagnostic line, details too.
    Signal<const std::string&, LogLevel> logged;

protected:
    Runtime(std::uint64_t seed, Seconds startTime);

    /// Ends the application's callbacks, state and objects. A back end calls it while its parts still exist.
    void shutDown();

    struct Parts {
        Stage* stage = nullptr;
        Audio* audio = nullptr;
        Network* network = nullptr;
        Files* files = nullptr;
        Stores* stores = nullptr;
        Services* services = nullptr;
    } parts_;

private:
    Loop loop_;
    Random random_;
    Seconds startTime_;
    Scope scope_;
    StateStore state_;
};

Runtime& runtime();
/// Null while there is no runtime.
Runtime* findRuntime();

} // namespace solvenna

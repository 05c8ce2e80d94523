// The small interfaces of the lobby's framework.
#pragma once

namespace solvenna::entityengine {

class IInitable {
public:
    virtual void init() = 0;
    // Virtual, as in the interfaces below, so that deleting through the interface runs the derived
    // destructor.
    virtual ~IInitable() = default;
};

class IUpdatable {
public:
    virtual void update() = 0;
    virtual ~IUpdatable() = default;
};

// Entity and Component implement this as a flag, so repeated calls change nothing.
class IEnableDisable {
public:
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual ~IEnableDisable() = default;
};

class IPausable {
public:
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual ~IPausable() = default;
};

} // namespace solvenna::entityengine

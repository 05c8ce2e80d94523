// The base of the wheel's screens: a piece of art on top of the root, and the messages of its parts.
#pragma once

#include "platform/core/Message.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby::wheel {

class State : public Object {
public:
    virtual void process(const Envelope& /*msg*/) {}
    /// Takes the art away, and ends its tweens and the state's callbacks.
    virtual void destroy();
    /// Once a frame.
    virtual void update() {}

protected:
    explicit State(std::string_view artClass);

    const Ref<Clip> art_;

private:
    void init();
};

} // namespace solvenna::lobby::wheel

// Reports text fields whose font cannot write an amount of money.
#pragma once

#include "platform/display/Container.h"

namespace solvenna {
class TextField;
}

namespace solvenna::engine {

class DebugTextFieldChecker final : public Object {
public:
    static constexpr std::string_view CHECKING_ALPHABET = "$0123456789.,";

    static void checkTextField(const TextField& field);

    /// While the engine's debug flag is set, checks every field inside the container once a second.
    explicit DebugTextFieldChecker(Container& container);

private:
    Ref<Container> container_;
};

} // namespace solvenna::engine

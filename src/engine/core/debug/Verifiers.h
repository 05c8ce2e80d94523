// Checks of a game's art, for while the engine's debug flag is set. What they find goes to the engine's error report.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace solvenna {
class DisplayObject;
}

namespace solvenna::engine {

/// One check: it gives a text for each thing that is wrong.
using IElementVerifier = std::function<std::vector<std::string>(const DisplayObject& target)>;

/// Finds the names that several direct children share.
struct InstanceNameDuplicateVerifier {
    std::vector<std::string> operator()(const DisplayObject& target) const;
};

struct Verifier {
    void verify(const DisplayObject& target) const;

    std::string errorPrefix;
    std::vector<IElementVerifier> verifiers;
    /// How many findings one report holds at the most.
    std::size_t errorCount = 1;
};

struct LineButtonsVerifier : Verifier {
    LineButtonsVerifier() : Verifier{"Error at LineButtons: ", {InstanceNameDuplicateVerifier{}}} {}
};

struct VerifiersFactory {
    static void verifyLineButtons(const DisplayObject& target);
};

} // namespace solvenna::engine

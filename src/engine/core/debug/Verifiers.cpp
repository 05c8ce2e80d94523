/*
 * Runs a list of checks over a display object and sends their findings as one report, cut to a set
 * number.
 */
#include "engine/core/debug/Verifiers.h"

#include "engine/core/EngineCore.h"
#include "platform/core/Strings.h"
#include "platform/display/Container.h"

#include <map>

namespace solvenna::engine {

std::vector<std::string> InstanceNameDuplicateVerifier::operator()(const DisplayObject& target) const {
    std::map<std::string, int> counts;
    if (const Container* container = target.asContainer())
        for (const auto& child : container->children())
            ++counts[child->name()];

    std::vector<std::string> findings;
    // The map is sorted, so findings come in order of name; children without a name may repeat
    // freely.
    for (const auto& [name, count] : counts)
        if (!name.empty() && count > 1)
            findings.push_back(concat(name, " found ", count, " times"));
    return findings;
}

void Verifier::verify(const DisplayObject& target) const {
    // At the default limit of 1, two shared names yield a report of the first alone, such as
    // "Error at LineButtons: a found 2 times".
    std::vector<std::string> errors;
    for (const IElementVerifier& verifier : verifiers)
        for (const std::string& finding : verifier(target))
            if (errors.size() < errorCount)
                errors.push_back(errorPrefix + finding);
    if (!errors.empty())
        EngineCore::ReportError(join(errors, "\r"));
}

void VerifiersFactory::verifyLineButtons(const DisplayObject& target) {
    if (EngineCore::state().DEBUG)
        LineButtonsVerifier{}.verify(target);
}

} // namespace solvenna::engine

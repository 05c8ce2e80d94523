/*
 * Collects the text groups of configuration documents and finds a text by the group's element name
 * and an attribute name. The other lookups build on GetTextStrict, which alone searches the
 * groups.
 */
#include "engine/core/config/CTextConfig.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

std::string missingText(std::string_view id, std::string_view name) {
    return concat("text with id = \"", id, "\" and name = \"", name, "\" doesn't exist");
}

} // namespace

void CTextConfig::Init(const Xml& document) {
    for (const Xml& casino : document.children("casino"))
        for (const Xml& texts : casino.children("texts"))
            for (const Xml& group : texts.children())
                groups_.push_back(group);
}

std::optional<std::string> CTextConfig::GetTextStrict(std::string_view id, std::string_view name) const {
    for (const Xml& group : groups_) {
        if (group.name() == id) {
            // The first group with the id decides, even if it lacks the text; later groups of that
            // id are not searched.
            const std::string text = group.attribute(name).text();
            return text.empty() ? std::nullopt : std::optional(text);
        }
    }
    return std::nullopt;
}

std::string CTextConfig::GetText(std::string_view id, std::string_view name) const {
    return GetTextStrict(id, name).value_or(missingText(id, name));
}

std::string CTextConfig::GetTextWithParam(std::string_view id, std::string_view name,
                                          const std::vector<Value>& params) const {
    auto text = GetTextStrict(id, name);
    if (!text)
        return missingText(id, name);
    // "%s of %s" with 3 and 10 becomes first "3 of %s" and then "3 of 10"; with too few parameters
    // the remaining "%s" stays in the text.
    for (const Value& param : params)
        text = replaceFirst(*text, "%s", param.text());
    return *text;
}

} // namespace solvenna::engine

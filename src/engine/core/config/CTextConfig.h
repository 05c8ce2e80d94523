// The texts of a game's configuration file, by group and name.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Xml.h"

namespace solvenna::engine {

class CTextConfig final : public Object {
public:
    /// Appends the groups of a document from `Xml::parseDocument`. Of groups with one id, the first answers.
    void Init(const Xml& document);

    /// Nothing for a text that is missing or empty.
    std::optional<std::string> GetTextStrict(std::string_view id, std::string_view name) const;
    /// A missing text is replaced by a line that says so.
    std::string GetText(std::string_view id, std::string_view name) const;
    /// Each parameter takes the place of the next "%s".
    std::string GetTextWithParam(std::string_view id, std::string_view name, const std::vector<Value>& params) const;

private:
    std::vector<Xml> groups_;
};

} // namespace solvenna::engine

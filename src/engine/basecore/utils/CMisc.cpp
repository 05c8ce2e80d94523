/*
 * Stateless helpers that fill text fields, convert and check strings and build addresses, working
 * on their arguments alone.
 */
#include "engine/basecore/utils/CMisc.h"

#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

bool CMisc::SafeSetTextToTextField(DisplayObject* object, std::string_view text) {
    // A null object fails the cast just as an object of another type does, so both end in false
    // with nothing changed.
    auto* field = dynamic_cast<TextField*>(object);
    if (field)
        field->setText(text);
    return field != nullptr;
}

bool CMisc::SetInputTextFieldEnabled(DisplayObject* object, bool enabled) {
    auto* field = dynamic_cast<TextField*>(object);
    if (field) {
        field->setEditable(enabled);
        field->setPointerEnabled(enabled);
    }
    return field != nullptr;
}

std::vector<int> CMisc::ToIntArray(const std::vector<std::string>& texts) {
    return Value(texts).integers();
}

// Looks at the characters and not at the size, so "99999999999" passes although it does not fit in
// 32 bits.
bool CMisc::IsUInt(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string CMisc::GetDefVal(const Value& value, std::string_view fallback) {
    const std::string text = value.text();
    return text.empty() ? std::string(fallback) : text;
}

std::string CMisc::CorrectURL(std::string_view serverUrl, std::string_view url) {
    if (!url.starts_with('/'))
        return std::string(url);
    // A server address names a folder, often with its closing slash; a second one would make an empty path segment.
    if (serverUrl.ends_with('/'))
        serverUrl.remove_suffix(1);
    // The slash that remains is the one that begins the url: "srv/app/" and "/a.png" give
    // "srv/app/a.png".
    return concat(serverUrl, url);
}

std::string CMisc::formatRequestParams(const std::vector<Value::Member>& pairs) {
    std::string text;
    // The text is empty only before the first pair, which therefore gets "?" and the later ones
    // "&". No pairs give "".
    for (const auto& [name, value] : pairs)
        text += concat(text.empty() ? '?' : '&', name, '=', value);
    return text;
}

void CMisc::playAndStop(Owner owner, Clip& clip, Callback onComplete) {
    clip.playOnce(owner, std::move(onComplete));
}

} // namespace solvenna::engine

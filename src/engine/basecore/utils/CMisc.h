// Small helpers for text fields, request addresses and clips.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Time.h"
#include "platform/core/Value.h"

#include <algorithm>

namespace solvenna {
class Clip;
class DisplayObject;
} // namespace solvenna

namespace solvenna::engine {

class CMisc {
public:
    /// Each answers whether the object is a text field, and does nothing to anything else.
    static bool SafeSetTextToTextField(DisplayObject* object, std::string_view text);
    static bool SetInputTextFieldEnabled(DisplayObject* object, bool enabled);

    static std::vector<int> ToIntArray(const std::vector<std::string>& texts);
    /// Whether there are only decimal digits; true for "".
    static bool IsUInt(std::string_view text);
    /// The value's text, unless that is empty.
    static std::string GetDefVal(const Value& value, std::string_view fallback);

    /// The first record whose member equals `value`, or null.
    template <class List, class Member, class Wanted>
    static auto* FindObjectInArray(List& list, Member member, const Wanted& value) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& record) { return record.*member == value; });
        return found == list.end() ? nullptr : &*found;
    }

    /// An address that begins with "/" is appended to the server's, with one slash between; any other stands as it is.
    static std::string CorrectURL(std::string_view serverUrl, std::string_view url);
    /// "?bet=150&lines=20", without any escaping: for people to read, not for sending.
    static std::string formatRequestParams(const std::vector<Value::Member>& pairs);

    /// Plays the clip from its first frame, stops it on its last and calls back.
    static void playAndStop(Owner owner, Clip& clip, Callback onComplete = {});
};

} // namespace solvenna::engine

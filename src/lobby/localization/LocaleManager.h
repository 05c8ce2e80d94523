// The lobby's texts in the current language.
//
//     LocaleManager::getString(LocalDef::MAIN_FRIEND_LEVEL, level)
#pragma once

#include "lobby/localization/constants/LocalDef.h"
#include "platform/core/Scope.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"

#include <array>

namespace solvenna {
class TextField;
}

namespace solvenna::lobby {

class LocaleManager {
public:
    static constexpr std::string_view EN_KEY = "en";
    static constexpr std::string_view ID_KEY = "id";
    static constexpr std::string_view TW_KEY = "tw";
    static constexpr std::string_view LOCAL_PREFIX = "lobby_";
    static constexpr std::string_view LOCAL_EXTENSION = ".lang";

    /// The offered languages, and at the same places their names.
    static constexpr std::array<std::string_view, 1> LOCALE{EN_KEY};
    static constexpr std::array<std::string_view, 1> LOCALE_NAMES{"ENGLISH"};

    /// Reads a language's file from the folder and calls back. Without a code it takes the device's language if that
    /// is offered. English stands in for a language whose file is missing or damaged.
    static void load(Owner owner, const std::string& folderUrl, Callback callback, const std::string& langId);
    /// Adds the records of a language file. Throws for a damaged file or a repeated key, and then adds none.
    static void parse(const std::string& bytes);
    static void destroy();

    static const std::string& langId();
    static void setLangId(std::string langId);

    /// Each argument takes the place of the next "%s"; one that is itself a key stands for that key's text. Throws for
    /// a key that the language lacks.
    template <class... Args>
    static std::string getString(std::string_view key, const Args&... args) {
        return parseString(key, {concat(args)...});
    }
    static std::string parseString(std::string_view key, const std::vector<std::string>& args);

    /// Sets the text of a label and gives it the language's own font, if there is one. A label is anything with
    /// setText() and a textField() reference; it is passed by reference, or by a pointer or handle that may be empty.
    template <class Label>
    static void changeText(Label&& label, const std::string& text) {
        if constexpr (requires { label.setText(text); }) {
            label.setText(text);
            applyFont(label.textField());
        } else if (label) {
            changeText(*label, text);
        }
    }
    template <class BitmapText>
    static void changeBitmapText(BitmapText&& bitmapText, const std::string& text) {
        changeText(bitmapText, text);
    }

    static void applyFont(TextField& field);
};

} // namespace solvenna::lobby

/*
 * Holds one set of texts for the current language, read from a binary file of key and text pairs
 * and kept in the runtime's state. load() picks the language, hands the file's bytes to parse(),
 * and starts again with English when another language fails. parseString() then looks up a text
 * and fills its markers from left to right. Because parse() adds to what is there and refuses a
 * repeated key, destroy() has to come before the same keys are loaded again.
 */
#include "lobby/localization/LocaleManager.h"

#include "lobby/components/AdvancedBinaryLoader.h"
#include "platform/core/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"
#include "platform/text/TextField.h"

#include <map>

namespace solvenna::lobby {

namespace {

constexpr std::string_view MARKER = "%s";
constexpr std::string_view UPPER_CASE_MARKER = "%S";

/// The languages that do not keep the fonts of the art.
constexpr std::pair<std::string_view, std::string_view> FONTS[] = {{LocaleManager::TW_KEY, "Circular Bold"}};

struct Locale {
    // The transparent comparison lets a string_view be looked up without building a string first.
    std::map<std::string, std::string, std::less<>> texts;
    std::string langId;
};

Locale& locale() {
    return runtime().state<Locale>();
}

// A device set to "fr" gets "en", the first entry, because "fr" is not in the list.
std::string defaultLanguage() {
    const std::string deviceLanguage = runtime().services().device().languageCode();
    for (const std::string_view offered : LocaleManager::LOCALE)
        if (offered == deviceLanguage)
            return deviceLanguage;
    return std::string(LocaleManager::LOCALE.front());
}

bool fileExists(const std::string& url) {
    const auto file = runtime().files().fromUrl(url);
    return file && file->exists();
}

// The result refers either to the argument or to a stored text, so use it before either changes. A
// key whose text is empty stands for itself.
const std::string& resolveArgument(const std::string& argument) {
    const auto referenced = locale().texts.find(argument);
    if (referenced == locale().texts.end() || referenced->second.empty())
        return argument;
    // parseString() searches from the start of the text for each argument, so a marker brought in
    // here would swallow the next argument.
    if (contains(referenced->second, MARKER))
        throw Error("Only constant texts allowed in referenced locale string arguments");
    return referenced->second;
}

std::size_t findMarker(const std::string& text) {
    // npos is the largest value, so the minimum is the first marker of either case, and npos only
    // if both are absent. "Hi %S, %s" gives 3.
    return std::min(text.find(MARKER), text.find(UPPER_CASE_MARKER));
}

} // namespace

void LocaleManager::load(Owner owner, const std::string& folderUrl, Callback callback, const std::string& langId) {
    const std::string language = langId.empty() ? defaultLanguage() : langId;
    // For "en" the name is "lobby_EN.lang".
    const std::string url = concat(folderUrl, LOCAL_PREFIX, toUpper(language), LOCAL_EXTENSION);
    // Everything is captured by value, since the loader may call back after load() has returned.
    // The second call names English, for which no branch falls back again, so this cannot loop.
    const auto fallBack = [=](std::string_view cause) {
        logLine(concat(url, ": ", cause, "; using English"));
        load(owner, folderUrl, callback, std::string(EN_KEY));
    };
    if (language != EN_KEY && !fileExists(url))
        return fallBack("there is no such file");

    // Set before the file is read; a fallback sets it again to English.
    setLangId(language);
    const auto read = [=](const Bytes& bytes) {
        try {
            parse(bytes);
        } catch (const Error& error) {
            if (language == EN_KEY)
                throw;
            return fallBack(error.what());
        }
        // Outside the try block, so an error thrown by the callback is not mistaken for a damaged
        // file.
        callback();
    };
    // A file that is there but cannot be read would otherwise leave the start on a blank screen for good.
    const auto unreadable = [=] {
        if (language != EN_KEY)
            fallBack("it cannot be read");
    };
    make<AdvancedBinaryLoader>(owner)->load(url, read, {}, unreadable);
}

void LocaleManager::parse(const std::string& bytes) {
    // Records go into a copy that replaces the texts only at the end, so an error halfway leaves
    // the old ones untouched.
    auto texts = locale().texts;
    for (ByteReader reader(bytes); !reader.atEnd();) {
        // The key is read in its own statement because the order in which call arguments are
        // evaluated is not fixed.
        const std::string key = reader.readText();
        if (!texts.emplace(key, reader.readText()).second)
            throw Error("Duplicated key " + key + " in locale!");
    }
    locale().texts = std::move(texts);
}

void LocaleManager::destroy() {
    locale() = {};
}

const std::string& LocaleManager::langId() {
    return locale().langId;
}

void LocaleManager::setLangId(std::string langId) {
    locale().langId = std::move(langId);
}

std::string LocaleManager::parseString(std::string_view key, const std::vector<std::string>& args) {
    const auto found = locale().texts.find(key);
    if (found == locale().texts.end())
        throw Error(concat("Key ", key, " doesn't exist in locale"));

    std::string text = found->second;
    for (const std::string& argument : args) {
        const std::string& replacement = resolveArgument(argument);
        // Both markers are two characters long, so one size serves for either. "Level %s of %s"
        // with 3 and 10 becomes "Level 3 of %s", then "Level 3 of 10".
        if (const std::size_t marker = findMarker(text); marker != std::string::npos)
            text.replace(marker, MARKER.size(), replacement);
        else
            logLine(concat("The text ", key, " has more arguments than markers"));
    }
    if (!args.empty() && findMarker(text) != std::string::npos)
        logLine(concat("The text ", key, " has more markers than arguments"));
    return text;
}

void LocaleManager::applyFont(TextField& field) {
    // A field keeps its font if the current language has no entry.
    for (const auto& [language, font] : FONTS) {
        if (language == langId()) {
            field.setFont(std::string(font));
            field.setEmbedFonts(true);
        }
    }
}

} // namespace solvenna::lobby

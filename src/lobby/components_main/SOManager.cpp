#include "lobby/components_main/SOManager.h"

#include "lobby/Brand.h"
#include "lobby/sounds/SoundsManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/crypto/Crypto.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/storage/Stores.h"

#include <map>

namespace solvenna::lobby {

namespace {

Store& plainStore() {
    return runtime().stores().open(Brand::current().storeName);
}

std::string mirrorKey(std::string_view key) {
    return concat(Brand::current().encryptedPrefix, key);
}

Value fromMirrorText(const std::string& text) {
    return text == "true" || text == "false" ? Value(text == "true") : Value(text);
}

/// Each setting's default, which is also of the kind that its value has; absent for a key that is no setting of ours.
Value defaultOf(std::string_view key) {
    static const std::map<std::string, Value, std::less<>> DEFAULTS{
        {"uid", ""},         {"sounds", true},        {"soundsBg", true},
        {"notify", true},    {"slotTutorial", false}, {"version", SOManager::NO_VERSION},
        {"localStatic", ""}, {"langId", ""},          {"dtoken", ""}};
    const auto found = DEFAULTS.find(key);
    return found == DEFAULTS.end() ? Value() : found->second;
}

bool isOfKind(const Value& value, const Value& like) {
    return value.exists() && value.isBool() == like.isBool() && value.isNumber() == like.isNumber() &&
           value.isText() == like.isText();
}

/// The mirrored copy, as a value of the setting's kind, or absent.
Value fromMirror(std::string_view key) {
    const Value like = defaultOf(key);
    const Value mirrored = runtime().stores().encrypted().get(mirrorKey(key));
    if (!mirrored.isText())
        return {};
    const std::string text = mirrored.text();
    const Value value = like.isNumber() ? Value::tryParse(text).value_or(Value()) : fromMirrorText(text);
    return isOfKind(value, like) ? value : Value();
}

} // namespace

void SOManager::applyMuteFlags() {
    if (!getSounds())
        SoundsManager::setMute(true);
    if (!getSoundsBg())
        SoundsManager::setMuteBg(true);
}

std::string SOManager::getUID() {
    try {
        if (const auto deviceId = runtime().services().device().id())
            return md5Hex(*deviceId + Brand::current().uidSalt);
    } catch (const Error& error) {
        logLine(concat("The device's id cannot be read: ", error.what()));
    }
    return readProtected("uid").text();
}

// A plain store that was damaged or lost starts empty, or holds values of the wrong kind, and the mirror still has
// them. A value of the wrong kind that the mirror cannot replace is read as before.
Value SOManager::read(std::string_view key) {
    const Value stored = plainStore().get(key);
    if (!isOfKind(stored, defaultOf(key))) {
        const Value mirrored = fromMirror(key);
        plainStore().set(key, mirrored.exists() ? mirrored : stored.exists() ? stored : defaultOf(key));
    }
    return plainStore().get(key);
}

Value SOManager::readProtected(std::string_view key) {
    if (const Value mirrored = runtime().stores().encrypted().get(mirrorKey(key)); mirrored.exists())
        plainStore().set(key, fromMirrorText(mirrored.text()));
    return read(key);
}

void SOManager::write(std::string_view key, const Value& value) {
    // Both stores change in memory before either is saved, so that on a full disk the setting still holds for this run.
    Store& plain = plainStore().set(key, value);
    Store& mirror = runtime().stores().encrypted();
    // A value of the wrong kind is damage, which must not reach the copy that would repair it.
    for (const std::string& known : plain.keys())
        if (const Value like = defaultOf(known); !like.exists() || isOfKind(plain.get(known), like))
            mirror.set(mirrorKey(known), plain.get(known).text());
    try {
        plain.save();
        mirror.save();
    } catch (const Error& error) {
        logLine(concat("The settings cannot be saved: ", error.what()));
    }
}

} // namespace solvenna::lobby

#include "lobby/components_main/SOManager.h"

#include "lobby/Brand.h"
#include "lobby/sounds/SoundsManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/crypto/Crypto.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/storage/Stores.h"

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
    return readProtected("uid", "").text();
}

Value SOManager::read(std::string_view key, const Value& fallback) {
    if (!plainStore().get(key).exists())
        plainStore().set(key, fallback);
    return plainStore().get(key);
}

Value SOManager::readProtected(std::string_view key, const Value& fallback) {
    if (const Value mirrored = runtime().stores().encrypted().get(mirrorKey(key)); mirrored.exists())
        plainStore().set(key, fromMirrorText(mirrored.text()));
    return read(key, fallback);
}

void SOManager::write(std::string_view key, const Value& value) {
    // Both stores change in memory before either is saved, so that on a full disk the setting still holds for this run.
    Store& plain = plainStore().set(key, value);
    Store& mirror = runtime().stores().encrypted();
    for (const std::string& known : plain.keys())
        mirror.set(mirrorKey(known), plain.get(known).text());
    try {
        plain.save();
        mirror.save();
    } catch (const Error& error) {
        logLine(concat("The settings cannot be saved: ", error.what()));
    }
}

} // namespace solvenna::lobby

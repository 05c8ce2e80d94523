/*
 * Keeps key-value data in memory and writes it out as JSON, sealed if the store has a key file.
 * The constructor loads the file, setters change only `values_`, and `save` writes the whole
 * object. `Stores` creates each store on first request and hands out references to it.
 */
#include "platform/storage/Stores.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/crypto/Crypto.h"

namespace solvenna {

Store::Store(File file, std::optional<File> keyFile) : file_(std::move(file)), keyFile_(std::move(keyFile)) {
    if (!file_.exists())
        return;
    if (const std::optional<Value> values = readValues(); values && values->isObject())
        values_ = *values;
    else
        logLine(concat("The store ", file_, " is damaged and starts empty"));
}

Store& Store::set(std::string_view key, Value value) {
    values_.set(key, std::move(value));
    return *this;
}

Store& Store::remove(std::string_view key) {
    values_.remove(key);
    return *this;
}

Store& Store::clear() {
    values_ = Value::object();
    return *this;
}

void Store::save() {
    const std::string json = values_.toJson();
    // Callers save after every setting, and each write waits for the disk.
    if (json == saved_)
        return;
    // The key is on disk before the file sealed with it. `saved_` changes only after a successful
    // write, so a failed save is tried again by the next one.
    file_.write(keyFile_ ? seal(json, findOrMakeKey()) : json);
    saved_ = json;
}

std::optional<Value> Store::readValues() const {
    std::optional<Bytes> json = file_.tryRead();
    if (json && keyFile_)
        json = unseal(*json, keyFile_->tryRead().value_or(""));
    return json ? Value::tryParse(*json) : std::nullopt;
}

Bytes Store::findOrMakeKey() const {
    // A key of the wrong size is replaced, which loses nothing in memory: `save` seals all the
    // values anew with it.
    if (!keyFile_->exists() || keyFile_->size() != SEAL_KEY_SIZE)
        keyFile_->write(secureRandomBytes(SEAL_KEY_SIZE));
    return keyFile_->read();
}

Stores::Stores(const Files& files) : folder_(files.storage() / ".stores") {}

Store& Stores::open(std::string_view name) {
    const File file = folder_ / concat(name, ".json");
    // The file is read only when the name is new, and a map never moves its elements, so
    // references given out earlier stay valid.
    return plain_.try_emplace(file.path(), file).first->second;
}

Store& Stores::encrypted(std::string_view name) {
    const File file = folder_ / concat(name, ".bin");
    return encrypted_.try_emplace(file.path(), file, folder_ / concat(name, ".key")).first->second;
}

} // namespace solvenna

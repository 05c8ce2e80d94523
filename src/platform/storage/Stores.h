// Small key-value stores that outlive a run: named plain ones and named encrypted ones.
//
//     runtime().stores().open("settings").set("sounds", false).save();
#pragma once

#include "platform/core/Value.h"
#include "platform/storage/Files.h"

#include <map>

namespace solvenna {

/// Values keep their kind. A store whose file is damaged or was tampered with opens empty, with a log line.
class Store {
public:
    /// With a key file, the store is encrypted under the key in it, which the first `save` makes.
    explicit Store(File file, std::optional<File> keyFile = {});
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Absent for a key that is not there.
    Value get(std::string_view key) const { return values_[key]; }
    bool has(std::string_view key) const { return values_.has(key); }
    std::vector<std::string> keys() const { return values_.keys(); }

    /// Changes stay in memory until `save`.
    Store& set(std::string_view key, Value value);
    Store& remove(std::string_view key);
    Store& clear();

    /// Throws an `Error` if the file cannot be written, which leaves the last saved state on disk.
    void save();

private:
    std::optional<Value> readValues() const;
    Bytes findOrMakeKey() const;

    File file_;
    std::optional<File> keyFile_;
    Value values_ = Value::object();
    std::string saved_;
};

class Stores {
public:
    explicit Stores(const Files& files);

    /// The same store for the same name, for as long as the runtime lives.
    Store& open(std::string_view name);
    /// Each encrypted store has a key of its own, so that what damages one leaves the others readable.
    Store& encrypted(std::string_view name = "encrypted");

private:
    File folder_;
    std::map<std::string, Store> plain_;
    std::map<std::string, Store> encrypted_;
};

} // namespace solvenna

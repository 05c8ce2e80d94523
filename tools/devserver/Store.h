// What the server remembers, in SQLite: texts by kind and key, and the latest replies for repeated requests.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace solvenna::devserver {

/// Every operation throws std::runtime_error when the database fails.
class Store {
public:
    /// An empty name keeps everything in memory.
    explicit Store(const std::string& file);

    std::optional<std::string> get(std::string_view kind, std::string_view key);
    void put(std::string_view kind, std::string_view key, std::string_view value);

    /// Counts up from 1, separately for each name.
    long long nextNumber(std::string_view name);

    std::optional<std::string> replyTo(std::string_view fingerprint);
    void keepReply(std::string_view fingerprint, std::string_view reply);

    /// Undoes the changes made during its life unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void commit();

    private:
        Store& store_;
        bool committed_ = false;
    };

private:
    /// Runs one statement and gives the first column of its first row, if it has one.
    std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> arguments = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace solvenna::devserver

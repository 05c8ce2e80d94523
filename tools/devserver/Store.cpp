/*
 * Keeps texts in one SQLite connection with two tables: records, found by kind and key, and
 * replies, found by a request's fingerprint. The constructor closes the file to others, opens it
 * and creates the tables; after that, reads and writes go through run, which prepares, binds and
 * steps a single statement. Counters are ordinary records, so a Transaction that is rolled back
 * takes their steps back too.
 */
#include "devserver/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace solvenna::devserver {
namespace {

/// Far more than the requests that can come between a request and its last retry.
constexpr std::string_view REPLIES_KEPT = "1000";

// Call this before anything else uses the connection, since sqlite3_errmsg describes the latest
// failure.
[[noreturn]] void fail(sqlite3* database, const std::string& what) {
    throw std::runtime_error(what + ": " + sqlite3_errmsg(database));
}

/// The accounts hold session ids and receipt tokens, so only their owner may read them. The database's journals take
/// its permissions, and a file that an older server made readable to all is closed to them now.
void makePrivate(const std::string& file) {
    constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OWNER_ONLY);
    // The mode given to open counts only for a file that it creates, so fchmod is needed for one
    // that already exists.
    if (descriptor < 0 || ::fchmod(descriptor, OWNER_ONLY) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        throw std::runtime_error("cannot make the database " + file + " private");
    }
    ::close(descriptor);
}

} // namespace

Store::Store(const std::string& file) : database_(nullptr, sqlite3_close) {
    if (!file.empty())
        makePrivate(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // SQLite can hand over a connection even when opening fails; owning it before the status check
    // gets it closed when fail throws.
    database_.reset(opened);
    const char* schema =
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS records (kind TEXT, key TEXT, value TEXT, PRIMARY KEY (kind, key));"
        "CREATE TABLE IF NOT EXISTS replies (id INTEGER PRIMARY KEY, request TEXT UNIQUE, reply TEXT);";
    if (status != SQLITE_OK || sqlite3_exec(opened, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(opened, "cannot open the database " + file);
}

std::optional<std::string> Store::get(std::string_view kind, std::string_view key) {
    return run("SELECT value FROM records WHERE kind = ? AND key = ?", {kind, key});
}

void Store::put(std::string_view kind, std::string_view key, std::string_view value) {
    run("REPLACE INTO records VALUES (?, ?, ?)", {kind, key, value});
}

// The first call finds no record and returns 1.
long long Store::nextNumber(std::string_view name) {
    const auto number = std::stoll(get("counter", name).value_or("0")) + 1;
    put("counter", name, std::to_string(number));
    return number;
}

std::optional<std::string> Store::replyTo(std::string_view fingerprint) {
    return run("SELECT reply FROM replies WHERE request = ?", {fingerprint});
}

void Store::keepReply(std::string_view fingerprint, std::string_view reply) {
    run("INSERT INTO replies (request, reply) VALUES (?, ?)", {fingerprint, reply});
    // This must directly follow the insert, because last_insert_rowid belongs to the connection
    // and put would change it. After id 1500, ids up to 500 go and 1000 replies stay.
    run("DELETE FROM replies WHERE id <= last_insert_rowid() - ?", {REPLIES_KEPT});
}

std::optional<std::string> Store::run(const char* sql, std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK)
        fail(database_.get(), "database error");
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int position = 1;
    // SQLITE_STATIC makes no copy, which works because the caller's texts outlive this call and
    // the statement is finalized within it.
    for (const auto argument : arguments)
        sqlite3_bind_text(prepared, position++, argument.data(), static_cast<int>(argument.size()), SQLITE_STATIC);

    const int status = sqlite3_step(prepared);
    if (status == SQLITE_DONE)
        return std::nullopt;
    if (status != SQLITE_ROW)
        fail(database_.get(), "database error");
    // A NULL column gives an empty string, while nullopt means no row. The text is copied before
    // the statement that owns it is finalized.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(prepared, 0))) : std::string();
}

// SQLite does not nest BEGIN, so a second Transaction on a store with one still open throws here.
Store::Transaction::Transaction(Store& store) : store_(store) {
    store_.run("BEGIN");
}

Store::Transaction::~Transaction() {
    // Not done through run, which can throw: an exception leaving a destructor would end the
    // program.
    if (!committed_)
        sqlite3_exec(store_.database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::commit() {
    store_.run("COMMIT");
    // Set only after COMMIT succeeds, so a failed commit is still rolled back.
    committed_ = true;
}

} // namespace solvenna::devserver

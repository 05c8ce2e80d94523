/*
 * Keeps the one living runtime in a plain pointer, which runtime(), findRuntime() and the log
 * functions read, and hands out the parts that a back end has set. Asking for a part that is not
 * set throws an error with its name.
 */
#include "platform/core/Runtime.h"

#include "platform/core/Redaction.h"

namespace solvenna {

namespace {

Runtime* current = nullptr;

template <class T>
T& required(T* part, const char* name) {
    if (!part)
        throw Error(std::string("there is no ") + name);
    return *part;
}

} // namespace

Runtime::Runtime(std::uint64_t seed, Seconds startTime) : random_(seed), startTime_(startTime) {
    if (current)
        throw Error("there is a runtime already");
    current = this;
}

Runtime::~Runtime() {
    // The deriving back end's own members are destroyed by now, so its pointers are dropped first:
    // a callback that asks for a part during shutDown() gets an error, not a dangling reference.
    parts_ = {};
    shutDown();
    current = nullptr;
}

void Runtime::shutDown() {
    scope_.close();
    Object::freeUnowned();
    // State values may hold the last Ref to further objects, hence the second freeing.
    state_.clear();
    Object::freeUnowned();
}

Stage& Runtime::stage() const {
    return required(parts_.stage, "stage");
}

Audio& Runtime::audio() const {
    return required(parts_.audio, "sound output");
}

Network& Runtime::network() const {
    return required(parts_.network, "network");
}

Files& Runtime::files() const {
    return required(parts_.files, "file access");
}

Stores& Runtime::stores() const {
    return required(parts_.stores, "key-value storage");
}

Services& Runtime::services() const {
    return required(parts_.services, "set of device services");
}

Runtime& runtime() {
    return required(current, "runtime");
}

Runtime* findRuntime() {
    return current;
}

void logLine(const std::string& line) {
    if (current)
        current->logged.emit(redactSecrets(line), LogLevel::Summary);
}

void logDetail(const std::string& line) {
    if (current)
        current->logged.emit(redactSecrets(line), LogLevel::Detail);
}

} // namespace solvenna

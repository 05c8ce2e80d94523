#include "platform/core/Object.h"

#include <deque>
#include <fmt/core.h>
#include <map>
#include <vector>

/// Read by the address sanitizer, in builds that have it. Freed memory is held back for some hundred frames, which is
/// ample to catch a stale reference; the default of 256 MB makes scenarios spend most of their time on page faults.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "quarantine_size_mb=32:malloc_context_size=10";
}

namespace solvenna {

/// What weak handles point at. It outlives the object for as long as one of them does.
struct detail::WeakAnchor {
    const Object* object;
    int holders;
};

namespace {

Object* newestObject = nullptr;
std::size_t objectCount = 0;
std::vector<const Object*> unowned;
/// Closed leaves waiting to be freed, in the order they were found.
std::deque<Object*> setAside;

void release(detail::WeakAnchor* anchor) {
    if (anchor && --anchor->holders == 0)
        delete anchor;
}

} // namespace

Object::Object() : older_(newestObject) {
    if (older_)
        older_->newer_ = this;
    newestObject = this;
    ++objectCount;
}

Object::~Object() {
    detachWeakHandles();
    if (older_)
        older_->newer_ = newer_;
    (newer_ ? newer_->older_ : newestObject) = older_;
    --objectCount;
}

void Object::detachWeakHandles() {
    if (anchor_)
        anchor_->object = nullptr;
    release(std::exchange(anchor_, nullptr));
}

void Object::awaitFreeing() const {
    if (onHeap_ && !std::exchange(awaitsFreeing_, true))
        unowned.push_back(this);
}

void Object::freeUnowned() {
    // What a leaf let go of, such as a bitmap's image, is unowned in its turn.
    do {
        freeUnowned(false);
        freeSetAside(std::chrono::nanoseconds::max());
    } while (!unowned.empty());
}

void Object::freeUnownedLeavingLeaves() {
    freeUnowned(true);
}

void Object::freeUnowned(bool leavingLeaves) {
    while (!unowned.empty()) {
        auto* object = const_cast<Object*>(unowned.back());
        unowned.pop_back();
        if (object->owners_ > 0) {
            // Taken up again within the event, as when a child moves to another parent.
            object->awaitsFreeing_ = false;
            continue;
        }
        object->scope_.close();
        object->detachWeakHandles();
        if (leavingLeaves && object->becomeInertLeaf()) {
            object->setAside_ = true;
            setAside.push_back(object);
            continue;
        }
        delete object;
    }
}

void Object::freeSetAside(std::chrono::nanoseconds budget) {
    // Reading the clock costs more than freeing a small object, so it is read once for each handful.
    constexpr std::size_t HANDFUL = 16;
    const auto start = std::chrono::steady_clock::now();
    while (!setAside.empty()) {
        for (std::size_t freed = 0; freed < HANDFUL && !setAside.empty(); ++freed) {
            Object* object = setAside.front();
            setAside.pop_front();
            object->setAside_ = false;
            if (object->owners_ > 0)
                object->awaitsFreeing_ = false;
            else
                delete object;
        }
        if (budget != std::chrono::nanoseconds::max() && std::chrono::steady_clock::now() - start >= budget)
            return;
    }
}

std::size_t Object::liveCount() {
    return objectCount - setAside.size();
}

std::string Object::describeLive() {
    std::map<std::string, int> counts;
    for (const Object* object = newestObject; object; object = object->older_)
        if (!object->setAside_)
            ++counts[typeName(typeid(*object))];

    std::string text;
    for (const auto& [name, count] : counts)
        text += fmt::format("{:6} {}\n", count, name);
    return text;
}

namespace detail {

void throwEmptyHandle(const char* signature) {
    // The signature is the one place that names a type which may be incomplete where its handle is used.
    constexpr std::string_view marker = "T = ";
    std::string_view name = signature;
    if (const auto start = name.find(marker); start != std::string_view::npos)
        name.remove_prefix(start + marker.size());
    throw Error(fmt::format("there is no {} here", name.substr(0, name.find_first_of(";,]"))));
}

StrongHandle::StrongHandle(const Object* object) : object_(object) {
    if (object_)
        ++object_->owners_;
}

StrongHandle::StrongHandle(const StrongHandle& other) : StrongHandle(other.object_) {}

StrongHandle& StrongHandle::operator=(const StrongHandle& other) {
    StrongHandle copy(other);
    std::swap(object_, copy.object_);
    return *this;
}

StrongHandle& StrongHandle::operator=(StrongHandle&& other) noexcept {
    StrongHandle taken(std::move(other));
    std::swap(object_, taken.object_);
    return *this;
}

StrongHandle::~StrongHandle() {
    if (object_ && --object_->owners_ == 0)
        object_->awaitFreeing();
}

WeakHandle::WeakHandle(const Object* object) {
    if (!object)
        return;
    if (!object->anchor_)
        object->anchor_ = new WeakAnchor{object, 1};
    anchor_ = object->anchor_;
    ++anchor_->holders;
}

WeakHandle::WeakHandle(const WeakHandle& other) : WeakHandle(other.object()) {}

WeakHandle& WeakHandle::operator=(const WeakHandle& other) {
    WeakHandle copy(other);
    std::swap(anchor_, copy.anchor_);
    return *this;
}

WeakHandle& WeakHandle::operator=(WeakHandle&& other) noexcept {
    WeakHandle taken(std::move(other));
    std::swap(anchor_, taken.anchor_);
    return *this;
}

WeakHandle::~WeakHandle() {
    release(anchor_);
}

const Object* WeakHandle::object() const {
    return anchor_ ? anchor_->object : nullptr;
}

} // namespace detail

} // namespace solvenna

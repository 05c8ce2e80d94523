#include "platform/display/render/Disposer.h"

#include <malloc.h>

namespace solvenna::render {

Disposer::~Disposer() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
    waiting_.clear();
}

void Disposer::hand(std::shared_ptr<void> thing) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(thing));
        if (!thread_.joinable())
            thread_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void Disposer::giveBackFreeMemory() {
    struct Trim {
        Trim() = default;
        Trim(const Trim&) = delete;
        Trim& operator=(const Trim&) = delete;
        ~Trim() { malloc_trim(0); }
    };
    hand(std::make_shared<Trim>());
}

void Disposer::waitUntilDone() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return waiting_.empty() && !destroying_; });
}

void Disposer::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;
        std::vector<std::shared_ptr<void>> taken = std::exchange(waiting_, {});
        destroying_ = true;
        lock.unlock();
        taken.clear();
        lock.lock();
        destroying_ = false;
        if (waiting_.empty())
            done_.notify_all();
    }
}

} // namespace solvenna::render

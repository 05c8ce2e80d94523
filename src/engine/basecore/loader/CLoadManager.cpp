/*
 * Moves pushed files from a waiting list to a loading list, whose length is capped, and starts
 * each one as it moves. An item runs its own tries and hands the bytes to its consumer, then
 * reports back through CompleteLoad, which starts the next file or announces that the queue is
 * dry. A file that has failed for good takes the same way out, so it cannot block the queue.
 * Progress is the weight loaded so far over the weight of everything ever pushed.
 */
#include "engine/basecore/loader/CLoadManager.h"

#include "platform/core/OwnedCallback.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine {

/// One queued file and its tries.
class CLoadManagerItem final : public Object {
public:
    CLoadManagerItem(CLoadManager& queue, std::string fileName, double weight, ILoadManager::Consumer onComplete,
                     FileCallback onError)
        : queue_(queue),
          fileName_(std::move(fileName)),
          weight_(weight),
          onComplete_(std::move(onComplete)),
          onError_(std::move(onError)) {}

    void StartLoad() {
        CBinLoader::load(
            this, fileName_, [this](const Bytes& bytes) { handOver(bytes); },
            [this](const std::string&) { retryOrFail(); },
            [this](const LoadProgress& progress) {
                fraction_ = progress.fraction();
                queue_.OnLoading();
            });
    }

    double Weight() const { return weight_; }
    double loadedWeight() const { return weight_ * fraction_; }

private:
    void handOver(const Bytes& bytes) {
        fraction_ = 1;
        // `done` ends with the item's scope, which OnCompleteProcessing closes, so a consumer that
        // calls it twice completes the file once.
        const Callback done = ownedBy(this, Callback([this] { OnCompleteProcessing(); }));
        if (!onComplete_ || !onComplete_(bytes, done))
            done();
    }

    void retryOrFail() {
        // Failures 1 to 10 each lead to another try after the pause; the 11th is final. The file's
        // own callback then hears of it before the queue's, and both before the item completes, so
        // either may still push a substitute before the queue can run dry.
        if (++failures_ < CLoadManager::MAX_TRIES) {
            callLater(this, CLoadManager::RETRY_PAUSE, [this] { StartLoad(); });
            return;
        }
        if (onError_)
            onError_(fileName_);
        queue_.OnError(fileName_);
        OnCompleteProcessing();
    }

    void OnCompleteProcessing() {
        scope().close();
        queue_.CompleteLoad(*this);
    }

    CLoadManager& queue_;
    std::string fileName_;
    double weight_;
    ILoadManager::Consumer onComplete_;
    FileCallback onError_;
    double fraction_ = 0;
    int failures_ = 0;
};

CLoadManager::CLoadManager(Owner owner, int maxLoadingCount, Callback onComplete, FileCallback onError,
                           std::function<void(double)> onProgress)
    : maxLoadingCount_(maxLoadingCount),
      onComplete_(ownedBy(owner, std::move(onComplete))),
      onError_(ownedBy(owner, std::move(onError))),
      onProgress_(ownedBy(owner, std::move(onProgress))) {}

// Defined here because CLoadManagerItem is an incomplete type in the header.
CLoadManager::~CLoadManager() = default;

void CLoadManager::Push(const std::string& fileName, double weight, Consumer onComplete, FileCallback onError) {
    totalWeight_ += weight;
    waiting_.push_back(make<CLoadManagerItem>(*this, fileName, weight, std::move(onComplete), std::move(onError)));
    startNext();
}

// Starts at most one file, which is enough because a call follows either one push or one freed
// place. Unless the queue is stopped or full, waiting_ must not be empty: Push has just added to
// it, and CompleteLoad checks.
void CLoadManager::startNext() {
    if (stopped_ || countOf(loading_) >= maxLoadingCount_)
        return;
    loading_.push_back(waiting_.front());
    waiting_.pop_front();
    loading_.back()->StartLoad();
}

void CLoadManager::CompleteLoad(CLoadManagerItem& item) {
    std::erase_if(loading_, [&](const auto& candidate) { return candidate.get() == &item; });
    loadedWeight_ += item.Weight();
    if (!waiting_.empty())
        startNext();
    else if (loading_.empty() && !stopped_)
        runtime().loop().trap(onComplete_);
}

// With weights 1 and 3, the first file done and the second half loaded, this reports (1 + 1.5) / 4
// = 0.625. A later push raises the total, so the fraction can fall. It is called for network
// progress only, so completing a file does not itself report a final 1.
void CLoadManager::OnLoading() {
    if (stopped_)
        return;
    double weight = loadedWeight_;
    for (const auto& item : loading_)
        weight += item->loadedWeight();
    onProgress_(weight / totalWeight_);
}

} // namespace solvenna::engine

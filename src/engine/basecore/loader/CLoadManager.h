// A queue that loads a few files at a time, in the order of their pushing, tries a failing one again and reports the
// progress of the whole as one fraction. Its loads end when it is freed.
#pragma once

#include "engine/basecore/loader/CBinLoader.h"
#include "platform/core/Time.h"

#include <deque>

namespace solvenna::engine {

class CLoadManagerItem;

class ILoadManager : public Object {
public:
    /// Is given a file. True means that it needs more time: the file then counts as in flight until it calls `done`.
    using Consumer = std::function<bool(const Bytes& bytes, Callback done)>;

    /// A file that fails its last try is reported, and then counts as done.
    virtual void Push(const std::string& fileName, double weight, Consumer onComplete, FileCallback onError) = 0;
    /// Whether a file is in flight.
    virtual bool IsLoading() const = 0;
    /// Files in flight run out; no other starts, and neither progress nor completion is reported any more.
    virtual void StopLoading() = 0;
    /// Tells the owner of a file that has failed for good, whether it never came or could not be used.
    virtual void OnError(const std::string& fileName) = 0;
};

class CLoadManager final : public ILoadManager {
public:
    static constexpr int MAX_TRIES = 11;
    static constexpr Seconds RETRY_PAUSE = 1s;

    /// `onComplete` runs each time that the queue runs dry. The callbacks end with `owner`, and may be empty.
    CLoadManager(Owner owner, int maxLoadingCount, Callback onComplete, FileCallback onError = {},
                 std::function<void(double fraction)> onProgress = {});
    ~CLoadManager() override;

    void Push(const std::string& fileName, double weight, Consumer onComplete, FileCallback onError) override;
    bool IsLoading() const override { return !loading_.empty(); }
    void StopLoading() override { stopped_ = true; }
    void OnError(const std::string& fileName) override { onError_(fileName); }

private:
    friend class CLoadManagerItem;

    void startNext();
    void CompleteLoad(CLoadManagerItem& item);
    void OnLoading();

    int maxLoadingCount_;
    Callback onComplete_;
    FileCallback onError_;
    std::function<void(double)> onProgress_;
    std::deque<Ref<CLoadManagerItem>> waiting_;
    std::vector<Ref<CLoadManagerItem>> loading_;
    double totalWeight_ = 0;
    double loadedWeight_ = 0;
    bool stopped_ = false;
};

} // namespace solvenna::engine

/*
 * Queues one file on construction and reads it as a movie once its bytes arrive. The consumer
 * given to the queue calls Init, which a subclass can replace, and Init calls loadMovie and then
 * `done`, which lets the queue move on. The root clip is made from the movie at the first request.
 */
#include "engine/basecore/loader/CBinDataClassLoader.h"

#include "platform/core/Log.h"
#include "platform/core/OwnedCallback.h"
#include "platform/movie/Movie.h"

namespace solvenna::engine {

CBinDataClassLoader::CBinDataClassLoader(Owner owner, ILoadManager& queue, std::string fileName, FileCallback onError)
    : queue_(queue), fileName_(std::move(fileName)), onError_(ownedBy(owner, std::move(onError))) {
    // The weak reference covers a loader freed before its file comes: returning false then counts
    // the file as done at once.
    const auto consume = [self = Weak<CBinDataClassLoader>(this)](const Bytes& bytes, Callback done) {
        if (!self)
            return false;
        self->Init(bytes, std::move(done));
        return true;
    };
    queue.Push(fileName_, 1, consume, onError_);
}

void CBinDataClassLoader::Init(const Bytes& bytes, Callback done) {
    loadMovie(bytes);
    done();
}

bool CBinDataClassLoader::loadMovie(const Bytes& bytes) {
    try {
        movie_ = Movie::parse(bytes, fileName_);
        return true;
    } catch (const Error& error) {
        logLine(error.what());
    }
    onError_(fileName_);
    if (queue_)
        queue_->OnError(fileName_);
    return false;
}

// Makes the root once and returns the same clip until Unload; null without a movie.
Ref<Clip> CBinDataClassLoader::GetDisplayObject() {
    if (movie_ && !root_) {
        root_ = movie_->instantiate();
        root_->stop();
    }
    return root_;
}

void CBinDataClassLoader::Unload() {
    if (root_)
        root_->stopAll();
    root_.reset();
    movie_.reset();
}

} // namespace solvenna::engine

/*
 * Reads the downloaded bytes as a movie while checking them, and keeps the clip in content_ for
 * the success handler to pass on.
 */
#include "lobby/components/AdvancedLoader.h"

#include "lobby/components/ContentLoader.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

void AdvancedLoader::load(const std::string& url, std::function<void(Ref<Clip>)> onComplete,
                          std::function<void(const LoadProgress&)> onProgress, Priority priority) {
    setType(static_cast<Type>(priority));
    const auto loaded = [this, onComplete](const Bytes&) {
        remove();
        onComplete(content_);
    };
    // A critical load gets no callback here; its failure shows in the base class's report.
    const auto gaveUp = [this, onComplete](const LoadProgress&, int) {
        if (!isCritical())
            onComplete({});
    };
    const auto isMovie = [this](const Bytes& bytes) {
        content_ = tryReadMovie(bytes, getUrl());
        return static_cast<bool>(content_);
    };
    download(url, {loaded, gaveUp, std::move(onProgress), isMovie});
}

} // namespace solvenna::lobby

/*
 * Turns a network transfer into one of two outcomes, a movie's root or an error text. Bytes that
 * arrive intact but do not parse end as a failure too, so listeners need no check of their own.
 */
#include "lobby/components/ContentLoader.h"

#include "platform/core/Runtime.h"
#include "platform/movie/Movie.h"
#include "platform/net/Network.h"

namespace solvenna::lobby {

Ref<Clip> tryReadMovie(const Bytes& bytes, const std::string& name) {
    try {
        return Movie::parse(bytes, name)->instantiate();
    } catch (const Error& error) {
        logLine(error.what());
        return {};
    }
}

void ContentLoader::load(const std::string& url) {
    // The new connection takes the old one's place, which leaves this loader one transfer at most.
    transfer_.replace(runtime().network().send(
        this, {.url = url, .maxReplyBytes = ReplyBound::FILE},
        [this, url](const LoadResult& result) { onResult(url, result); },
        [this](const LoadProgress& progress) { progressed.emit(progress); }));
}

void ContentLoader::onResult(const std::string& url, const LoadResult& result) {
    if (!result.ok())
        failed.emit(result.error);
    else if (const Ref<Clip> content = tryReadMovie(result.body, url))
        completed.emit(*content);
    else
        failed.emit("it is not a movie");
}

} // namespace solvenna::lobby

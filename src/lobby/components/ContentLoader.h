// One try at loading a movie from an http or https address, such as a promotion's art.
#pragma once

#include "platform/core/Signal.h"
#include "platform/net/Http.h"

namespace solvenna {
class Clip;
}

namespace solvenna::lobby {

/// The root of a movie; empty, with a log line, for bytes that are none.
Ref<Clip> tryReadMovie(const Bytes& bytes, const std::string& name);

class ContentLoader : public Object {
public:
    /// Drops the load under way, if there is one.
    void load(const std::string& url);
    void close() { transfer_.cancel(); }

    /// Gives the movie's root.
    Signal<Clip&> completed;
    Signal<const std::string&> failed;
    Signal<const LoadProgress&> progressed;

private:
    void onResult(const std::string& url, const LoadResult& result);

    Connection transfer_;
};

} // namespace solvenna::lobby

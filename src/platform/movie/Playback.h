// Advances the runtime's clips once a frame, and then runs the callbacks that fell due. Only clips that play or are
// watched are listed, so art that stands still costs nothing. Private to this folder.
#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Time.h"

namespace solvenna {
class Clip;
}

namespace solvenna::movie {

class Playback {
public:
    Playback();
    ~Playback();

    static Playback& instance();

    void add(Clip& clip);
    void remove(Clip& clip);

    /// Runs it, if the clip still exists, once all clips have advanced; after a later jump, before the frame is drawn.
    void defer(Clip& clip, Callback callback);

private:
    struct Deferred {
        Weak<Clip> clip;
        Callback callback;
    };

    void advance();
    void closeGaps();
    void runDeferred();

    /// A clip that leaves is replaced by null, so that the list can change while it is walked.
    std::vector<Clip*> clips_;
    bool hasGaps_ = false;
    std::vector<Deferred> deferred_;
    Scope scope_;
};

} // namespace solvenna::movie

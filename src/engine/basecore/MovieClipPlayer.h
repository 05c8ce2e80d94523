// One-shot callbacks on frames of clips, on a step clock that the slot advances once in every step:
//
//     MovieClipPlayer::onLastFrame(this, popup, [this] { close(); });
//     MovieClipPlayer::onFrameLabel(this, chest, "open", [this] { showPrize(); }, {.stop = false});
//
// A wait ends with its owner or its clip. One for a clip, frame or label that is not there ends in the next step, with
// a log line. Between `dispose` and `init` nothing is registered.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Time.h"

#include <string_view>

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

/// What happens to the clip on the frame.
struct AtFrame {
    /// It is taken off its parent, after the callback.
    bool remove = false;
    /// It stops, before the callback.
    bool stop = true;
    /// The art may well lack the label: then nothing is registered and the callback never runs.
    bool optional = false;
};

class MovieClipPlayer {
public:
    static void init();
    static void dispose();
    static void update();

    /// The callback may be empty. It runs only while the clip lives, so it may refer to the clip.
    static Connection onFrame(Owner owner, const Weak<Clip>& clip, int frame, Callback onComplete, AtFrame at = {});
    static Connection onLastFrame(Owner owner, const Weak<Clip>& clip, Callback onComplete, AtFrame at = {});
    static Connection onFrameLabel(Owner owner, const Weak<Clip>& clip, std::string_view label, Callback onComplete,
                                   AtFrame at = {});

    /// Each drops the clip's first wait for that frame; a clip's only wait is dropped whatever its frame.
    static void removeOnFrame(const Weak<Clip>& clip, int frame);
    static void removeOnLastFrame(const Weak<Clip>& clip);
    static void removeOnFrameLabel(const Weak<Clip>& clip, std::string_view label);
    /// Drops all of the clip's waits.
    static void remove(const Weak<Clip>& clip);
};

} // namespace solvenna::engine

// Work that comes in bursts, such as the files of a game that arrive together and must each be read, spread over frames
// so that no one frame does it all. The pieces are done in the order in which they came: a frame takes them until
// their weight would pass its share, and always at least one; a piece that has to wait keeps every later one behind it.
// Work that only readies what comes later can be kept out of the frame that asks for it.
//
//     share.run(this, bytes.size(), [this, bytes] { read(bytes); });
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace solvenna {

class FrameShare {
public:
    /// What reading content weighs, in bytes of movie read, and how much of it a frame takes.
    static constexpr std::size_t READING_WEIGHT_PER_FRAME = 24 * 1024;

    explicit FrameShare(std::size_t weightPerFrame) : weightPerFrame_(weightPerFrame) {}
    FrameShare(const FrameShare&) = delete;
    FrameShare& operator=(const FrameShare&) = delete;
    ~FrameShare();

    /// Does the work at once when nothing waits and this frame has room for it, and otherwise in a later frame,
    /// among the completions. The connection is active while the work waits.
    Connection run(Owner owner, std::size_t weight, Callback work);
    /// The same, but never in this frame: for work that readies what comes later, whose caller has work enough.
    Connection runLater(Owner owner, std::size_t weight, Callback work);

    Scope& scope() { return scope_; }

    /// The runtime's share for reading content: a game's movies, and the fonts of their texts. Taking turns in one
    /// share, they do not each fill the same frames.
    static FrameShare& ofReading();

private:
    class Entry;

    Connection wait(Owner owner, std::size_t weight, std::int64_t firstFrame, Callback work);
    bool hasRoomFor(std::size_t weight);
    void takeWaiting();
    void takeLater();
    bool isWaiting();

    std::size_t weightPerFrame_;
    std::int64_t frame_ = -1;
    std::size_t spent_ = 0;
    std::deque<Ref<Entry>> waiting_;
    Connection next_;
    Scope scope_;
};

} // namespace solvenna

// A container with a timeline: numbered and labelled frames that place and move its children.
//
//     Clip& chest = art.child<Clip>("mcChest");
//     chest.gotoAndStop("closed");
//     chest.playFromTo("open", "open_end", this, [this] { showPrize(); });
//     chest.on("sparkle", this, [this] { ... });   // an event that a frame of the art raises
//
// A playing clip advances one frame a tick, wherever it is, and starts again after its last frame. No callback runs
// inside the call that set it or inside a jump: they run once all clips have advanced. A callback ends with its owner,
// and also with the clip, so keep a Ref to a clip that you wait for and that has no parent.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Time.h"
#include "platform/display/Container.h"
#include "platform/movie/Frame.h"

#include <memory>
#include <vector>

namespace solvenna {

class Sound;
class SoundChannel;

namespace movie {
class Playback;
struct FrameAction;
struct Timeline;
} // namespace movie

class Clip : public Container {
public:
    static constexpr std::string_view KIND = "clip";

    /// One empty frame.
    Clip();
    explicit Clip(std::shared_ptr<const movie::Timeline> timeline);
    ~Clip() override;

    /// The symbol or export that it was made from; empty when its art has no name.
    const std::string& symbolName() const;
    /// Another clip of the same art, on its first frame and not placed.
    Ref<Clip> newInstance() const;

    int currentFrame() const { return frame_; }
    int totalFrames() const { return totalFrames_; }
    bool isOnLastFrame() const { return frame_ == totalFrames_; }
    bool isPlaying() const { return playing_; }

    /// In the order of their frames.
    const std::vector<FrameLabel>& labels() const;
    bool hasLabel(std::string_view label) const { return frameOf(label) != 0; }
    /// The first frame with that label, or 0.
    int frameOf(std::string_view label) const;
    /// The number of a frame, clamped to the timeline. Throws for a label that the clip lacks.
    int resolve(const Frame& frame) const;
    /// The label of exactly the current frame, or "".
    const std::string& currentFrameLabel() const;
    /// The label in force: that of the current frame or the nearest before it, or "".
    const std::string& currentLabel() const;

    // A jump takes effect at once, the new frame's children included. Numbers clamp; a missing label throws.

    void play();
    void stop();
    void gotoAndPlay(const Frame& frame);
    void gotoAndStop(const Frame& frame);
    /// One frame on or back, stopping there. Neither wraps.
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void prevFrame() { gotoAndStop(frame_ - 1); }
    /// This clip and every clip inside it.
    void playAll();
    void stopAll();

    // Runs. The clip plays until it shows the goal, stops there and calls back. On the way it passes over the art's own
    // stops and jumps, so it always arrives. A clip has one run: a new one cancels the old; `stop` and jumps do not.
    // With a label that the clip lacks, the callback comes on the next frame, with a log line.

    Connection playTo(const Frame& goal, Owner owner, Callback onArrival);
    Connection playToEnd(Owner owner, Callback onArrival) { return playTo(totalFrames_, owner, std::move(onArrival)); }
    Connection playFromTo(const Frame& start, const Frame& goal, Owner owner, Callback onArrival);
    /// From the first frame to the last.
    Connection playOnce(Owner owner, Callback onArrival) {
        return playFromTo(1, totalFrames_, owner, std::move(onArrival));
    }
    void playTo(const Frame& goal) { playTo(goal, this, {}); }
    void playToEnd() { playTo(totalFrames_); }
    void playFromTo(const Frame& start, const Frame& goal) { playFromTo(start, goal, this, {}); }
    void playOnce() { playFromTo(1, totalFrames_); }
    /// A run that shows these frames over and over, until another run or `cancelRun`.
    void loop(const Frame& start, const Frame& last);
    /// Forgets the run and its callback. The clip goes on playing, or standing, as it is.
    void cancelRun();

    // Watches. They call back once, in the first tick that finds the clip on the frame or brings it there, and neither
    // start nor stop it. A missing label is treated as in a run.

    Connection onFrame(const Frame& frame, Owner owner, Callback callback);
    Connection onLastFrame(Owner owner, Callback callback) { return onFrame(totalFrames_, owner, std::move(callback)); }

    /// Calls back each time the clip arrives on the frame, in place of the art's actions and any earlier one there.
    Connection setFrameAction(const Frame& frame, Owner owner, Callback action);
    /// Leaves the frame with no action, not even the art's.
    void clearFrameAction(const Frame& frame);

    /// Ends the run, watches and frame actions that `owner` has on this clip.
    void cancelCallbacks(Owner owner);

    // The sounds that the timeline of this clip, or of a clip inside it, plays have this volume times that of every
    // clip around it, from 0 to 1. A change reaches the sounds that are playing too.

    double soundVolume() const { return soundVolume_; }
    void setSoundVolume(double volume);

protected:
    /// A plain clip, with no listeners and no mask, stops advancing and lets go of its children and of the waits on
    /// its frames.
    [[nodiscard]] bool becomeInertLeaf() override;
    void childRemoved(DisplayObject& child) override;
    void childMoved(DisplayObject& child) override;

private:
    friend class movie::Playback;

    struct Slot;
    struct Cue;
    struct Cues;

    bool lacks(const Frame& frame) const;
    std::string describeLabel(const Frame& frame) const;
    const FrameLabel* labelInForce() const;

    void jump(int frame, bool playing);
    void setPlaying(bool playing);
    void updatePlayback();
    void advance();
    void arrive(int frame, bool byPlaying = false);
    int runActions();
    void runEffects(const movie::FrameAction& action);
    void playSound(Sound& sound);
    double heardVolume() const;
    void applySoundVolume();

    void showLayer(std::size_t layer);
    void enter(std::size_t layer);
    void leave(std::size_t layer);
    int indexFor(std::size_t layer) const;
    void attachMasks(std::size_t layer);
    Slot* slotOf(const DisplayObject& child);

    Cues& cues();
    Cue* activeRun() const;
    Connection startRun(int start, Cue& run);
    void noteReachedCues();

    std::shared_ptr<const movie::Timeline> timeline_;
    /// One for each layer of the timeline.
    std::vector<Slot> slots_;
    std::unique_ptr<Cues> cues_;
    int frame_ = 1;
    int totalFrames_;
    /// Its place among the clips that advance, or -1.
    int playbackIndex_ = -1;
    bool playing_ = false;
    double soundVolume_ = 1;
    /// What its timeline has started, for a later change of volume.
    std::vector<Weak<SoundChannel>> channels_;
};

/// For a wait on art that does not exist: logs what is missing and calls back on the next frame, so play goes on.
Connection skipWait(const std::string& missing, Owner owner, Callback callback);

} // namespace solvenna

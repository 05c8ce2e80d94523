// Whole reels covered by one standing wild each, for as long as a run of free spins lasts: the clips lie in a layer of
// their own, the covered reels keep quiet when they stop, and the win display animates no cell under a cover. The
// server has already counted the wilds; this only shows them. Messages go out in the feature's name.
//
//     covers_.emplace(*this, reelsView, *context.layer);
//     covers_->cover(2, "ExpandingWild_loop");
//     covers_->mute(2);
//     ...
//     covers_->leaveOutOfWins();  // at each reply
//     ...
//     covers_->release();         // at the end of the run
#pragma once

#include "platform/movie/Clip.h"

#include <span>
#include <string_view>
#include <vector>

namespace solvenna::engine {

class CModule;
class CSlots;

class WildReelCover {
public:
    /// The covers go into a layer of their own on top of `parent`, which takes no taps.
    WildReelCover(CModule& feature, const CSlots& reelsView, Container& parent);

    /// In the order in which they were covered; a reel whose clip was missing is among them.
    const std::vector<int>& reels() const { return reels_; }
    bool covers(int reel) const;

    /// Lays a spare instance of the clip over the reel, with its registration point on the reel's top cell, and plays
    /// it from its first frame. Without one to spare it logs a line, the reel stays uncovered and the result is null.
    /// Either way the reel counts as covered until `release`.
    Clip* cover(int reel, std::string_view clipName);
    /// Plays the intro once over the reel, then stands the other clip, stopped on its first frame, in its place. The
    /// result is the intro, or null when it is missing.
    Clip* coverWithIntro(int reel, std::string_view intro, std::string_view standing);

    /// The reel plays no stop sound, up to `unmuteAll`.
    void mute(int reel) const;
    void unmuteAll() const;

    /// In a winning free spin's wins, no cell of a covered reel takes part; lines and amounts stay as reported.
    void leaveOutOfWins() const { leaveOutOfWins(reels_); }
    static void leaveOutOfWins(std::span<const int> reels);

    /// Takes every clip away, with the feature's waits for them, and forgets the reels. The layer leaves with the
    /// feature.
    void release();

private:
    Clip* place(int reel, std::string_view clipName);
    void standInPlaceOf(Clip& intro, std::string_view standing);
    void remove(Clip& clip);

    CModule& feature_;
    std::vector<Point> positions_;
    Ref<Container> layer_;
    std::vector<int> reels_;
    std::vector<Ref<Clip>> clips_;
};

} // namespace solvenna::engine

// The cells that a feature keeps covered while the reels spin on beneath them: sticky wilds, frozen scatters, stacks.
// Cells are numbered as in the server's list of symbols. Messages go out in the feature's name.
//
//     held_.emplace(*this, reelsView, reelsView);
//     if (Clip* cover = held_->cover(cell, "WildFreezed"))
//         cover->playOnce(this, [this] { goOn(); });
//     held_->tellMovers();
//     ...
//     held_->release(FROZEN_WILD);
//     held_->resetMovers();
#pragma once

#include "platform/movie/Clip.h"

#include <map>

namespace solvenna::engine {

class CModule;
class CSlots;

class HeldCells {
public:
    enum class Reels { All, WithHeldCells };
    /// Whether each reel's flags are also written to the log, as "id: 2 false,true,false".
    enum class Logged { No, Yes };

    /// The covers go into a layer of their own, which is put on top of `parent` until the feature ends.
    HeldCells(CModule& feature, const CSlots& reelsView, Container& parent);

    bool holds(int cell) const { return covers_.contains(cell); }
    /// In rising order.
    std::vector<int> cells() const;
    /// The cells that show this symbol in the last reply and are not held yet.
    std::vector<int> findLoose(int symbol) const;

    /// Holds the cell under a spare instance of that clip, in the place of any cover that it has. Without one to
    /// spare, or for a cell outside the reels, it changes nothing and gives null; it logs a line unless the caller
    /// passes over a missing clip quietly.
    Clip* cover(int cell, std::string_view clipName, bool logsMissingClip = true);
    /// The same with a clip that the caller has taken, null when the art had none of `clipName`.
    Clip* cover(int cell, Clip* clip, std::string_view clipName, bool logsMissingClip = true);
    /// Covers show only inside that clip, up to the next release. Nothing happens if the game has no such art, or
    /// once there are covers.
    void maskWith(std::string_view clipName);

    /// Hides or shows every cover at once, as the reels are hidden or shown.
    void setVisible(bool shown) { layer_->setVisible(shown); }

    /// Lets the movers stop anywhere under the held cells and under those of `alsoHeld`.
    void tellMovers(const std::vector<int>& alsoHeld = {}, Reels reels = Reels::All, Logged logged = Logged::No) const;
    void resetMovers() const;

    /// Takes the cell's cover away, with the feature's waits for it, and leaves the cell as the reels show it.
    void uncover(int cell);

    /// Takes away the mask and every cover, with the feature's waits for it. The reels show `symbol` in their place.
    void release(int symbol);

private:
    CModule& feature_;
    std::vector<Point> positions_;
    Ref<Container> layer_;
    std::map<int, Ref<Clip>> covers_;
};

} // namespace solvenna::engine

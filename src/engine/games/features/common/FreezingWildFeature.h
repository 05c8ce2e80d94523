// Freezes the cell of every wild that lands. All cells thaw together after a spin that brings no new one; a run
// of free spins keeps its wilds to the end, but only those of reels 2 and 4.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/core/Connection.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CSlots;

class FreezingWildFeature final : public CModule {
public:
    explicit FreezingWildFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    struct Cell {
        Point point;
        /// The start clip, then the loop clip.
        Ref<Clip> clip{};
    };

    void measureCells();
    void addAnimations(int reel);
    void freeze(int index);
    Ref<Clip> placeClip(std::string_view name, Point point);
    void playLoopSound();
    void setReelsHidden(bool hidden);
    bool isRemove() const;
    void removeAnimations();

    Weak<CSlots> reelsView_;
    Ref<Container> layer_;
    Point scale_{1, 1};
    std::vector<Cell> cells_;
    std::vector<int> wheel_;
    Connection startSoundEnd_;
    /// A cell has frozen since the last reply.
    bool added_ = false;
    bool looping_ = false;
    bool gift_ = false;
    bool reelsHidden_ = false;
};

} // namespace solvenna::engine

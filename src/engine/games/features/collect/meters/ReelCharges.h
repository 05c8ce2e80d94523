// The charges of the five reels, each drawn by a clip of its own: frame charge + 1 while it fills, then from the label
// "collected" a fill animation into a loop between "loop_start" and "loop_end", and after that the way back to frame 1.
// Each clip has a flash "mcIncrease" for a rise. The string starts with the five charges and the maximum.
#pragma once

#include "engine/games/features/collect/FeatureFields.h"
#include "platform/movie/Clip.h"

#include <array>

namespace solvenna::engine {

class ReelCharges {
public:
    static constexpr int REELS = 5;

    struct Reel {
        Ref<Clip> clip;
        Ref<Clip> flash;
        int charge = 0;
        /// The last reading raised the charge.
        bool increased = false;
    };

    /// The clips "mcReel0" to "mcReel4" of `art`, on their first frames.
    explicit ReelCharges(Container& art);
    ReelCharges() = default;

    /// Notes which reels rose and holds the new charges, cut to the maximum if asked. True if any charge changed.
    bool read(const FeatureFields& fields, bool cutToMaximum);
    /// Without a maximum nothing is full, so a string that is missing never pays.
    bool isFull(int reel) const { return MeterCount{reels_[reel].charge, maximum_}.isFull(); }
    bool isFull() const;
    int maximum() const { return maximum_; }
    Reel& operator[](int reel) { return reels_[reel]; }

    void showCharge(int reel) const;
    /// From "collected" into the loop, which then starts; `onLoop` when it does.
    void fill(int reel, Owner owner, Callback onLoop) const;
    void loop(int reel) const;
    /// Back from the loop to frame 1, and charge 0.
    void empty(int reel, Owner owner);
    /// The emptied state, for whatever reads the string before the next reply.
    FeatureFields emptied() const;

private:
    std::array<Reel, REELS> reels_;
    int maximum_ = 0;
};

} // namespace solvenna::engine

/*
 * Turns the charge fields of a feature string into clip positions and back into an emptied string.
 * read() has to come before the drawing methods, which use the stored charges, and the caller
 * decides from isFull() whether a reel gets showCharge() or fill(). A default-constructed object
 * has no clips and must be replaced by one built from the art before anything is drawn.
 */
#include "engine/games/features/collect/meters/ReelCharges.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view COLLECTED = "collected";
constexpr std::string_view LOOP_START = "loop_start";
constexpr std::string_view LOOP_END = "loop_end";

} // namespace

ReelCharges::ReelCharges(Container& art) {
    for (int index = 0; index < REELS; ++index) {
        Reel& reel = reels_[index];
        reel.clip = &art.child<Clip>(concat("mcReel", index));
        reel.clip->gotoAndStop(1);
        reel.flash = &reel.clip->child<Clip>("mcIncrease");
        reel.flash->gotoAndStop(1);
    }
}

bool ReelCharges::read(const FeatureFields& fields, bool cutToMaximum) {
    maximum_ = fields.integer(REELS);
    bool changed = false;
    for (int index = 0; index < REELS; ++index) {
        Reel& reel = reels_[index];
        const int charge = fields.integer(index);
        changed = changed || charge != reel.charge;
        // Compared before the stored charge is overwritten: from 2 to 3 sets the flag, and a
        // second reading of 3 clears it.
        reel.increased = reel.charge < charge;
        reel.charge = cutToMaximum ? std::min(charge, maximum_) : charge;
    }
    return changed;
}

bool ReelCharges::isFull() const {
    for (int reel = 0; reel < REELS; ++reel)
        if (!isFull(reel))
            return false;
    return true;
}

void ReelCharges::showCharge(int reel) const {
    reels_[reel].clip->gotoAndStop(reels_[reel].charge + 1);
}

void ReelCharges::fill(int reel, Owner owner, Callback onLoop) const {
    Clip& clip = *reels_[reel].clip;
    // The callback keeps this object's address, so the object must stay in place until the
    // animation ends.
    clip.playFromTo(COLLECTED, LOOP_START, owner, [this, reel, onLoop = std::move(onLoop)] {
        loop(reel);
        onLoop();
    });
}

void ReelCharges::loop(int reel) const {
    reels_[reel].clip->loop(LOOP_START, LOOP_END);
}

void ReelCharges::empty(int reel, Owner owner) {
    Clip& clip = *reels_[reel].clip;
    clip.playFromTo(LOOP_END, clip.totalFrames(), owner, [&clip] { clip.gotoAndStop(1); });
    // The charge is 0 at once, while the clip is still playing its way out.
    reels_[reel].charge = 0;
    reels_[reel].increased = false;
}

FeatureFields ReelCharges::emptied() const {
    // With a maximum of 10 the fields become five zeros followed by 10.
    FeatureFields fields("0");
    for (int reel = 1; reel < REELS; ++reel)
        fields.set(reel, 0);
    return fields.set(REELS, maximum_);
}

} // namespace solvenna::engine

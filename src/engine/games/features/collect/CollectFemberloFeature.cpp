/*
 * Follows one stage at a time: the end of a spin compares the string's count for stage_ with the
 * one in counts_, and a rise plays a clip. Only when that clip ends does advanceIfFull() move a
 * full meter on to the next stage. After the last stage it wraps to 0 and clears the counts.
 */
#include "engine/games/features/collect/CollectFemberloFeature.h"

#include "engine/core/CSoundsList.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view PRIZE_BONUS_ID = "4";

} // namespace

void CollectFemberloFeature::setUp() {
    text_ = addText("txtCount");
    rise_ = part("mcIncrease");
    maximum_ = read(STAGES - 1).maximum;
    for (int stage = 0; stage < STAGES; ++stage) {
        const MeterCount stored = read(stage);
        counts_[stage] = stored.count;
        // The number of full stages is the index of the one being filled, provided they fill in
        // order: 5, 5, 2, 0 of 5 gives 2. With all full it is 4, no valid index, hence the reset
        // below.
        stage_ += stored.isFull();
    }
    if (stage_ == STAGES || serverInterface().GetBonusId() == PRIZE_BONUS_ID) {
        stage_ = 0;
        // The counts of the round that is over would hide every rise of the next.
        if (read(0).isFull())
            counts_ = {};
    }
    text_.show(counter().text());
    if (art().hasLabel(stageLabel()))
        art().gotoAndStop(stageLabel());
}

void CollectFemberloFeature::onSpinEnd() {
    const int count = read(stage_).count;
    if (count <= counts_[stage_])
        return;
    signalChange();
    counts_[stage_] = count;
    rise_->playOnce(this, [this] { advanceIfFull(); });
    text_.show(counter().text());
    if (stage_ == STAGES - 1 && counter().isFull())
        playSound(CSoundsList::FEATURE_COLLECTED);
}

// Counts back from the empty field that split() must leave after the final ";": four stages alone
// make 9 fields, so stage 0 starts at field 6 and stage 3 at field 0.
MeterCount CollectFemberloFeature::read(int stage) {
    const FeatureFields fields = FeatureFields::current();
    const int lastField = fields.size() - 1;
    return fields.counter(lastField - 2 * (stage + 1));
}

std::string CollectFemberloFeature::stageLabel() const {
    return concat("stage", stage_);
}

void CollectFemberloFeature::advanceIfFull() {
    if (!counter().isFull())
        return;
    stage_ = (stage_ + 1) % STAGES;
    if (stage_ == 0)
        counts_ = {};
    // The old text stays until the art has reached the new look.
    art().playTo(stageLabel(), this, [this] { text_.show(counter().text()); });
}

} // namespace solvenna::engine

/*
 * Keeps three counters in step with the feature fields and shows a rise by caption, icon, bar and
 * map. onSpinEnd saves the old counts in previous_, reads the new ones and marks the risen option
 * as current_, which then decides the map that opens and the journey on it. The map opens at once,
 * or, after a big win, when takeMessage gets the matching unlock. A full option keeps the pause
 * answer at 2 until a bonus message empties it.
 */
#include "engine/games/features/collect/chests/CollectTraskellBonusFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

/// The first two fields are the free-spin meter's.
constexpr int FIRST_OPTION_FIELD = 2;
constexpr std::string_view SPECIAL_UNLOCK = "special";

} // namespace

void CollectTraskellBonusFeature::setUp() {
    for (int option = 0; option < OPTIONS; ++option) {
        const auto index = static_cast<std::size_t>(option);
        icons_[index] = part(concat("mcIcon", option));
        captions_[index] = addText(concat("txtCount", option));
    }
    if (shared().isMobile())
        bars_ = SlidingBars(art());
    read();
    for (int option = 0; option < OPTIONS; ++option)
        showCaption(option);
    placeBars();
}

int CollectTraskellBonusFeature::ProcessMessage(const Envelope& msg) {
    // A full option and a shown map hold different things: the first answers the pause check with
    // 2, the second keeps the bonus waiting with 1. The map counts as shown until its closing run
    // has ended.
    if (msg.is(UPDATE_AND_CHECK_PAUSE))
        return isCollected() ? 2 : 0;
    if (msg.is(SlotControllerMessages::PAUSE_BONUS))
        return map_.isShown() ? 1 : 0;
    return CollectMeter::ProcessMessage(msg);
}

bool CollectTraskellBonusFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_BONUS)) {
        // A bonus that a spin of this run brought has used up its option; a restored one leaves the counters alone.
        if (!serverInterface().LastSpin.exists() && serverInterface().lastStep < 1)
            emptyOption(current_);
        setVisible(false);
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        setVisible(false);
    } else if (msg.is(MessagesVO::END_BONUS)) {
        // Whatever full option the bonus has paid, also one that a restore found, holds the HUD no more.
        emptyFullOptions();
        setVisible(true);
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        setVisible(true);
    } else if (const auto* unlock = msg.as(MessagesVO::FROM_CLIENT_UNLOCK_SPACE)) {
        // The flag is cleared as it is tested, so one big win opens one map. Another kind of
        // unlock fails the first test and leaves the flag standing.
        if (*unlock == SPECIAL_UNLOCK && std::exchange(waitsForBigWin_, false))
            openMap();
    } else {
        return false;
    }
    return true;
}

void CollectTraskellBonusFeature::read() {
    const FeatureFields fields = FeatureFields::current();
    for (int option = 0; option < OPTIONS; ++option) {
        // Option 0 has its count and maximum in fields 2 and 3, option 2 in fields 6 and 7.
        MeterCount count = fields.counter(FIRST_OPTION_FIELD + 2 * option);
        count.count = std::min(count.count, count.maximum);
        options_[static_cast<std::size_t>(option)] = count;
    }
}

void CollectTraskellBonusFeature::onSpinEnd() {
    // The old counts must be saved before read replaces them; the comparison below and the start
    // of the journey both use them.
    for (int option = 0; option < OPTIONS; ++option)
        previous_[static_cast<std::size_t>(option)] = options_[static_cast<std::size_t>(option)].count;
    read();
    bool rose = false;
    for (int option = 0; option < OPTIONS; ++option) {
        if (options_[static_cast<std::size_t>(option)].count <= previous_[static_cast<std::size_t>(option)])
            continue;
        rose = true;
        // If several options rise in one spin, each gets its caption and icon, and the one with
        // the highest index stays current.
        current_ = option;
        showCaption(option);
        playIcon(option);
    }
    const bool moved = placeBars();
    // Auto play is interrupted by a map only when some option is full; otherwise a rise shows in
    // the captions, icons and bars alone.
    if (rose && (!shared().IsAutoStart || isCollected())) {
        if (CSlotSoundsController::HasBigWin(serverInterface().GetJackpotWin() > 0))
            waitsForBigWin_ = true;
        else
            openMap();
    }
    if (moved && shared().isMobile() && shared().IsAutoStart)
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
}

void CollectTraskellBonusFeature::showCaption(int option) {
    captions_.at(static_cast<std::size_t>(option)).show(this->option(option).text());
}

bool CollectTraskellBonusFeature::placeBars() {
    bool moved = false;
    // show stands before the "or" so that it runs for each option; the other way round, the first
    // bar that moved would keep the later ones from being placed.
    for (int option = 0; option < OPTIONS; ++option)
        moved = bars_.show(option, this->option(option).share()) || moved;
    return moved;
}

void CollectTraskellBonusFeature::playIcon(int option) {
    Clip& icon = *icons_.at(static_cast<std::size_t>(option));
    if (icon.currentFrame() == icon.totalFrames())
        icon.playOnce();
    else
        icon.playToEnd();
}

void CollectTraskellBonusFeature::emptyOption(int option) {
    options_.at(static_cast<std::size_t>(option)).count = 0;
    showCaption(option);
    placeBars();
}

// Full options would otherwise keep isCollected true after the bonus, and with it the pause.
// Partly filled ones keep their counts.
void CollectTraskellBonusFeature::emptyFullOptions() {
    for (int option = 0; option < OPTIONS; ++option) {
        if (this->option(option).isFull())
            emptyOption(option);
    }
}

bool CollectTraskellBonusFeature::isCollected() const {
    return std::ranges::any_of(options_, &MeterCount::isFull);
}

void CollectTraskellBonusFeature::openMap() {
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    const int from = previous_.at(static_cast<std::size_t>(current_));
    // The starting count is captured by value, since the callback runs later, when the pop-up
    // passes its opening label.
    map_.open(
        &asset(concat("PopupMap", current_)), *layer_, [this, from] { journey().gotoAndStop(journeyFrame(from)); },
        [this] { onMapOpen(); });
    sounds().StopGroup(CSoundsList::GROUP_WIN);
    playSound("mapOpen");
}

void CollectTraskellBonusFeature::onMapOpen() {
    // Back is armed before the walk begins, so the player may leave halfway; closing the pop-up
    // then stops the walk.
    map_.armBack([this] { onBack(); });
    if (shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::VISIBLE, false);
    const int target = isCollected() ? journey().totalFrames() : journeyFrame(option(current_).count);
    map_.walk(journey(), target, WALK_PER_FRAME);
}

void CollectTraskellBonusFeature::onBack() {
    map_.close([this] { onMapClosed(); });
    playSound("mapClose");
}

void CollectTraskellBonusFeature::onMapClosed() {
    sounds().StopGroup(CSoundsList::GROUP_FEATURE);
    if (shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::VISIBLE, true);
    SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

Clip& CollectTraskellBonusFeature::journey() const {
    return map_.popup().child<Clip>("mcAnimation");
}

// Spreads the counts over the journey without its last five frames. With 105 frames and a maximum
// of 10, a count of 5 gives 5 / 10 * 100 = frame 50, and 10 gives frame 100. A count of 0 gives
// frame 1, as frames start there.
int CollectTraskellBonusFeature::journeyFrame(int count) const {
    const MeterCount& option = this->option(current_);
    if (option.maximum <= 0)
        return 1;
    const int frames = journey().totalFrames() - FULL_FRAMES;
    return std::max(1, static_cast<int>(static_cast<double>(count) / option.maximum * frames));
}

} // namespace solvenna::engine

/*
 * Shows a charge as a gauge and lamps, and spends it over the free spins it pays for. GOT_SPIN
 * only reads the new charge, while FEATURE_WAS_UPDATED reads and draws it; a full charge then
 * sends START. collected_ links the later steps: it lets the run be granted, makes START_SLOTS
 * lower the gauge and makes END_FREE_ROTATION clear everything. The lamps are gathered only on the
 * web, so elsewhere the loops over them do nothing.
 */
#include "engine/games/features/collect/minislot/CollectEmptySpinsFeature.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

#include <cmath>

namespace solvenna::engine {

namespace {

constexpr std::string_view OPTIONAL_ART[] = {"mcHeader"};
constexpr OptionalArt ART{OPTIONAL_ART};

constexpr std::string_view OWN_BONUS_ID = "4";
constexpr std::string_view ANNOUNCED_BONUS_ID = "3";
/// Free spins that announce themselves.
constexpr std::string_view SILENT_BONUS_ID = "10";
constexpr int FIELD_CHARGE = 2;
constexpr int LAMP_COUNT = 3;
constexpr Seconds TIME_GAUGE_FALL = 1s;

} // namespace

int CollectEmptySpinsFeature::gaugeFrame(MeterCount charge, int totalFrames) {
    // Frames start at 1, so an empty charge or a missing maximum still gives a valid frame.
    return std::max(1, rawFrame(charge, totalFrames));
}

int CollectEmptySpinsFeature::rawFrame(MeterCount charge, int totalFrames) {
    if (charge.maximum <= 0)
        return 0;
    // The division is done in double and the result cut down: 3 of 7 over 50 frames gives 21,
    // where whole numbers would give 0.
    return static_cast<int>(static_cast<double>(charge.count) / charge.maximum * totalFrames);
}

int CollectEmptySpinsFeature::chargeFrame() const {
    return std::max(0, rawFrame(charge_, totalFrames_));
}

void CollectEmptySpinsFeature::setUp() {
    art().stop();
    header_ = ART.find<Clip>(art(), "mcHeader");
    setHeaderShown(false);
    if (shared().isWeb())
        for (int lamp = 0; lamp < LAMP_COUNT; ++lamp)
            lamps_.push_back(part(concat("mcPower", lamp)));
    totalFrames_ = art().totalFrames();
    // Only a resumed run of the charge's free spins opens collected; a full charge otherwise waits for a spin.
    charge_ = FeatureFields::current().counter(FIELD_CHARGE);
    if (serverInterface().GetBonusId() == OWN_BONUS_ID) {
        collected_ = true;
        setHeaderShown(true);
        setLampsLit(true);
        // Step 1 leaves the whole charge, and step FREE_SPINS leaves one spin's share of it.
        const double stepsLeft = FREE_SPINS + 1 - serverInterface().lastStep;
        charge_.count = static_cast<int>(stepsLeft / FREE_SPINS * charge_.maximum);
    } else {
        // Lamps already reached go straight to their last frame, without the animation and sound
        // of lightLamps().
        for (std::size_t lamp = 0; lamp < lamps_.size(); ++lamp)
            if (charge_.count >= thresholdOf(lamp))
                lamps_[lamp]->gotoAndStop(lamps_[lamp]->totalFrames());
    }
    art().gotoAndStop(gaugeFrame(charge_, totalFrames_));
}

bool CollectEmptySpinsFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::GOT_SPIN)) {
        // During free spins the charge is being spent locally, and a reading would overwrite both
        // it and collected_.
        if (!shared().IsFreeRotating)
            read();
    } else if (msg.is(MessagesVO::FEATURE_WAS_UPDATED)) {
        read();
        show(true);
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        spend();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        onFreeSpinsStart();
    } else if (msg.is(CExtraFreeRotationMessages::INITIATED)) {
        announce();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        // Free spins from another source leave a part-filled charge alone.
        if (collected_)
            reset();
    } else {
        return false;
    }
    return true;
}

void CollectEmptySpinsFeature::read() {
    const MeterCount before = std::exchange(charge_, FeatureFields::current().counter(FIELD_CHARGE));
    increased_ = charge_.count > before.count;
    collected_ = charge_.isFull();
}

void CollectEmptySpinsFeature::show(bool forced) {
    if (!increased_ && !forced)
        return;
    increased_ = false;
    lightLamps(forced);
    moveGauge();
    if (collected_) {
        playSound("horn");
        SendMessageExclude(BonusGameHolderMessages::START);
    }
}

void CollectEmptySpinsFeature::lightLamps(bool forced) {
    for (std::size_t index = 0; index < lamps_.size(); ++index) {
        Clip& lamp = *lamps_[index];
        // Frame 1 means unlit, so a lamp that is already lit or still playing isn't started again.
        // Only a forced update puts lamps out.
        if (charge_.count >= thresholdOf(index) && lamp.currentFrame() == 1) {
            lamp.playToEnd();
            playSound("power");
        } else if (forced && charge_.count < thresholdOf(index)) {
            lamp.gotoAndStop(1);
        }
    }
}

void CollectEmptySpinsFeature::moveGauge() {
    const int before = art().currentFrame();
    art().gotoAndStop(gaugeFrame(charge_, totalFrames_));
    // Compares the frames actually reached, so a rise too small to move the gauge signals no
    // change.
    if (art().currentFrame() != before)
        signalChange();
}

void CollectEmptySpinsFeature::spend() {
    remove();
    if (!collected_)
        return;
    // Only the local count falls here. If it reaches 20 of 100 with 50 frames, the gauge slides to
    // frame 11; at 0 or below it slides to frame 1.
    charge_.count -= CHARGE_PER_FREE_SPIN;
    // One past the frame of the charge, so that the last free spin falls to the first frame.
    tween(this, art(), TIME_GAUGE_FALL).frame(chargeFrame() + 1).linear();
}

void CollectEmptySpinsFeature::onFreeSpinsStart() {
    // A resumed run already has its free spins, and granting them again would add to it.
    if (collected_ && !RunStart::isResumed())
        RunStart::grantFreeSpins(FREE_SPINS);
}

void CollectEmptySpinsFeature::announce() {
    const bool fromLobby = shared().IsFreeRotatingFromLobby || shared().IsGiftFreeRotatingFromLobby;
    const std::string bonusId = serverInterface().GetBonusId();
    if (RunStart::isResumed() || fromLobby || bonusId == SILENT_BONUS_ID)
        return;
    // Only this bonus hides the header and writes the number of free spins into the pop-up; the
    // others that get this far show the header instead.
    const bool announced = bonusId == ANNOUNCED_BONUS_ID;
    setHeaderShown(!announced);
    showPopup(!announced);
    if (!announced)
        return;
    popupText_ = BitmapTextField::initBitmapText(_popup->GetPopupSprite(), "TxtWinBonusGame");
    // The pop-up's art may lack this text field, and the pop-up then stays without a number.
    if (popupText_) {
        _popup->keepText(popupText_);
        popupText_->setText(concat(CExtraFreeRotationMessages::state().FreeSpinNumber));
    }
}

void CollectEmptySpinsFeature::remove() {
    // The text is disposed of before the base class removes the pop-up, and the exchange keeps a
    // second call from disposing of it again.
    if (const Ref<BitmapTextField> text = std::exchange(popupText_, {}))
        text->dispose();
    CollectMeter::remove();
}

void CollectEmptySpinsFeature::reset() {
    // The maximum is kept, because thresholdOf() and the gauge still need it for the next charge.
    charge_.count = 0;
    collected_ = false;
    increased_ = false;
    setHeaderShown(false);
    art().gotoAndStop(1);
    setLampsLit(false);
}

int CollectEmptySpinsFeature::thresholdOf(std::size_t lamp) const {
    // The product is cut down, so a share of 0.5 of 25 would light its lamp at 12. at() throws if
    // there are more lamps than shares.
    return static_cast<int>(LAMP_SHARES.at(lamp) * charge_.maximum);
}

void CollectEmptySpinsFeature::setLampsLit(bool lit) {
    for (const Ref<Clip>& lamp : lamps_)
        lamp->gotoAndStop(lit ? lamp->totalFrames() : 1);
}

void CollectEmptySpinsFeature::setHeaderShown(bool shown) {
    engine::setShown(header_, shown);
}

} // namespace solvenna::engine

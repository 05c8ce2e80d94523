/*
 * Turns a spin's feature fields into a part, a count and a possible win, and shows a rise as a
 * walk across the map. onSpinEnd reads the fields and may open the map; from there the MapPopup
 * callbacks carry control through setOutJourney, onMapOpen, onBack and onMapClosed. previous_
 * keeps the count from before the spin and gives the walk its start, so it is stored before read
 * overwrites counter_. win_ stays set until onMapClosed has collected it and advance begins the
 * next part.
 */
#include "engine/games/features/collect/chests/CollectTolmerrinFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

constexpr int PART_FIELD = 6;
constexpr int WIN_FIELD = 7;

} // namespace

void CollectTolmerrinFeature::setUp() {
    partClip_ = CollectMeter::part("mcPart");
    caption_ = addText("txtCount");
    popup_ = &asset("PopupMap");
    popup_->stop();
    read();
    // A part completed before the game was left has been paid.
    win_ = 0;
    showCaption();
    partClip_->gotoAndStop(part_ + 1);
}

int CollectTolmerrinFeature::ProcessMessage(const Envelope& msg) {
    // Answers 2 as long as a win is held, which lasts until the map has closed and advance has
    // cleared win_.
    if (msg.isAnyOf(IS_COLLECTED, UPDATE_AND_CHECK_PAUSE))
        return holdsWin() ? 2 : 0;
    return CollectMeter::ProcessMessage(msg);
}

bool CollectTolmerrinFeature::takeMessage(const Envelope& msg) {
    if (msg.isAnyOf(SlotReelsMessages::HIDE_SLOTS, MessagesVO::START_FREE_ROTAION))
        setVisible(false);
    else if (msg.isAnyOf(SlotReelsMessages::SHOW_SLOTS, MessagesVO::END_FREE_ROTATION))
        setVisible(true);
    else
        return false;
    return true;
}

/// True if the current part's count rose.
bool CollectTolmerrinFeature::read() {
    const FeatureFields fields = FeatureFields::current();
    // The part picks fields and frames, so a figure outside 0 to 2 is pulled into that range. Each
    // part has two fields, count then maximum: part 2 reads fields 4 and 5.
    part_ = std::clamp(fields.integer(PART_FIELD), 0, PARTS - 1);
    counter_ = fields.counter(2 * part_);
    // A count of 12 with a maximum of 10 becomes 10, which keeps the walk within this part's third
    // of the map.
    counter_.count = std::min(counter_.count, counter_.maximum);
    const bool rose = counter_.count > previous_;
    // A win without a rise would open no map, so nothing would ever release it.
    win_ = rose ? fields.amount(WIN_FIELD) : 0;
    return rose;
}

void CollectTolmerrinFeature::onSpinEnd() {
    previous_ = counter_.count;
    if (!read())
        return;
    showCaption();
    signalChange();
    art().playOnce();
    // During auto play a mere rise gets its caption and clip, and the map opens for a held win
    // alone.
    if (!shared().IsAutoStart || holdsWin())
        openMap();
}

void CollectTolmerrinFeature::showCaption() {
    caption_.show(counter_.text());
}

void CollectTolmerrinFeature::openMap() {
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    map_.open(
        popup_, *layer_, [this] { setOutJourney(); }, [this] { onMapOpen(); });
    SendMessageExclude(FeaturePanelMessages::VISIBLE, false);
    sounds().StopGroup(CSoundsList::GROUP_WIN);
    playSound("mapOpen");
}

void CollectTolmerrinFeature::setOutJourney() {
    // Back shows once the journey has been walked.
    map_.popup().child("btnBack").setVisible(false);
    journey().child<Clip>("mcFrame").gotoAndStop(part_ + 1);
    Clip& map = this->map();
    // The frame is set before the height, which is worked out from it: at frame 150 of 300 the
    // map's y drops by 50 + 250 = 300.
    map.gotoAndStop(mapFrame(previous_));
    map.setY(map.y() - MAP_RISE - MAP_TRAVEL * map.currentFrame() / map.totalFrames());
    for (int part = 0; part < PARTS; ++part) {
        const Ref<Clip> text = &journey().child<Clip>(concat("mcText", part));
        if (part == part_ && holdsWin()) {
            winText_ = text;
            winText_->gotoAndStop(1);
            winText_->setVisible(false);
        } else {
            text->removeFromParent();
        }
    }
}

void CollectTolmerrinFeature::onMapOpen() {
    // Back is armed at the end of the walk, so a held win is on show before the player can close
    // the map.
    map_.walk(map(), mapFrame(counter_.count), WALK_PER_FRAME, [this] {
        if (holdsWin())
            showWin();
        armBack();
    });
}

void CollectTolmerrinFeature::showWin() {
    journey().child<Clip>("mcFrame").gotoAndStop(part_ + 2);
    winText_->setVisible(true);
    winText_->playTo("pause");
    winField_ = make<BitmapTextField>(winText_->child<Container>("mcText").child<TextField>("txtWin"));
    winField_->disposeWith(this);
    winField_->setText(shared().CasinoConfig->Currency + MoneyFormatter::getFull(win_));
    playSound(concat("featureCollected", part_));
}

void CollectTolmerrinFeature::armBack() {
    map_.popup().child("btnBack").setVisible(true);
    map_.armBack([this] { onBack(); });
}

void CollectTolmerrinFeature::onBack() {
    if (winText_) {
        // Back may come while the text is still running to "pause", so that run is cancelled
        // before the text plays out.
        winText_->cancelRun();
        winText_->playToEnd();
    }
    map_.close([this] { onMapClosed(); });
    playSound("mapClose");
    playSound("ButtonClick");
}

void CollectTolmerrinFeature::onMapClosed() {
    sounds().StopGroup(CSoundsList::GROUP_FEATURE);
    SendMessageExclude(FeaturePanelMessages::VISIBLE, true);
    SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    winText_ = {};
    if (const Ref<BitmapTextField> field = std::exchange(winField_, {}))
        field->dispose();
    if (holdsWin()) {
        SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
        SendMessageExclude(MessagesVO::UPDATE_HUD_BALANCE);
        advance();
    }
}

// Begins the next part without waiting for another spin. Part 2 is followed by part 0, whose
// maximum is field 1.
void CollectTolmerrinFeature::advance() {
    win_ = 0;
    counter_.count = 0;
    previous_ = 0;
    part_ = (part_ + 1) % PARTS;
    counter_.maximum = FeatureFields::current().integer(2 * part_ + 1);
    showCaption();
    partClip_->gotoAndStop(partClip_->currentFrame() == partClip_->totalFrames() ? 1 : partClip_->currentFrame() + 1);
}

Clip& CollectTolmerrinFeature::journey() const {
    return map_.popup().child<Clip>("mcAnimation");
}

Clip& CollectTolmerrinFeature::map() const {
    return journey().child<Clip>("mcMap");
}

// Each part covers a third of the map's frames: halfway through part 1 of a 300-frame map gives
// (0.5 + 1) * 300 / 3 = 150. The frame total comes from the open pop-up, so the map must be shown
// when this is called.
int CollectTolmerrinFeature::mapFrame(int count) const {
    if (counter_.maximum <= 0)
        return 1;
    const double share = static_cast<double>(count) / counter_.maximum;
    return std::max(1, static_cast<int>(std::ceil((share + part_) * map().totalFrames() / PARTS)));
}

} // namespace solvenna::engine

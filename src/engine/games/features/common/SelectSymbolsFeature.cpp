/*
 * Lays a border clip over one row of the reels, keeps row_ within the rows found by init, and
 * reports each move by button to the server. When the last reel stops, a positive feature value
 * appears in the caption; the next start, a move or DISABLE takes it away again. The border's
 * position is read from a symbol on the reels, so reelsView_ must have its cells before init runs.
 */
#include "engine/games/features/common/SelectSymbolsFeature.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/CFreeRotationResults.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr std::string_view BORDER_NAME = "border";
constexpr std::string_view BUTTON_UP_NAME = "btnUp";
constexpr std::string_view BUTTON_DOWN_NAME = "btnDown";
/// The frame's origin lies on a cell of this reel.
constexpr int ANCHOR_REEL = 1;
constexpr Seconds MOVE_TIME = 1s;
constexpr Seconds CAPTION_TIME = 1s;

} // namespace

SelectSymbolsFeature::SelectSymbolsFeature(const FeatureContext& context) : reelsView_(context.reelsView) {}

void SelectSymbolsFeature::init() {
    border_ = addChild(asset(FEATURE_CLASS_NAME)).child<Clip>(BORDER_NAME);
    border_->child(BUTTON_UP_NAME).onClick(this, [this] { moveBorder(-1); });
    border_->child(BUTTON_DOWN_NAME).onClick(this, [this] { moveBorder(1); });
    caption_ = border_->child<Clip>("caption");
    caption_->setInputEnabled(false);
    caption_->stop();

    // The rows must be counted first. lastRow_ starts at MIN_Y, so setBorderPos would otherwise
    // clamp any selected row to 1. The time of 0s puts the border in place without a visible move.
    parseSymbols();
    setBorderPos(serverInterface().GetSelectedRow(), 0s);
    // The border still gets its row and handlers when it starts hidden, so SHOW or SHOW_SLOTS only
    // has to reveal it.
    if (shared().IsBonus || shared().IsFreeRotating || SendMessageExclude(CFreeRotationResults::IS_LIVE) != 0)
        border_->setVisible(false);
}

// Probes the reels from the top until getSymbol throws. lastRow_ is set after the call, so it
// names the last row that was really found: if index 3 throws, it stays 3. The error is logged and
// the feature goes on with fewer rows.
void SelectSymbolsFeature::parseSymbols() {
    try {
        for (int row = MIN_Y; row <= MAX_Y; ++row) {
            reelsView_->getSymbol(ANCHOR_REEL, row - 1);
            lastRow_ = row;
        }
    } catch (const Error& error) {
        logLine(concat("SelectSymbolsFeature parseSymbols ERROR ", error.what()));
    }
}

int SelectSymbolsFeature::ProcessMessage(const Envelope& msg) {
    // Before init has run, border_ and caption_ are both null, so messages are left unhandled.
    if (!caption_)
        return 0;
    if (msg.isAnyOf(SpinHoldMessages::TO_TOP, SpinHoldMessages::AUTO_SPIN_TOGGLE_HIDED)) {
        ToTop();
    } else if (msg.is(DISABLE)) {
        border_->setInputEnabled(false);
        hideCoef();
    } else if (msg.is(ENABLE)) {
        border_->setInputEnabled(true);
    } else if (msg.isAnyOf(SHOW, SlotReelsMessages::SHOW_SLOTS)) {
        show();
    } else if (msg.isAnyOf(HIDE, SlotReelsMessages::HIDE_SLOTS)) {
        border_->setVisible(false);
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        checkFeature();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        hideCoef();
    } else {
        return 0;
    }
    return 1;
}

void SelectSymbolsFeature::show() {
    border_->setInputEnabled(true);
    border_->setVisible(true);
    if (shared().isMobile())
        ToTop();
}

// The server gets row_ as clamped by setBorderPos, not the requested row: a move up from row 1
// asks for 0 and reports 1.
void SelectSymbolsFeature::moveBorder(int rows) {
    setBorderPos(row_ + rows, MOVE_TIME);
    serverInterface().selectRow(row_);
    sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_CLICK);
}

// Rows count from 1 and reel cells from 0, hence row_ - 1. The symbol has another parent than the
// border, so its position is converted before the tween. At either end the button that leads
// outwards is switched off, and the caption goes because it belonged to the old row.
void SelectSymbolsFeature::setBorderPos(int row, Seconds time) {
    row_ = std::clamp(row, MIN_Y, lastRow_);
    tween(this, border_, time).position(reelsView_->getSymbol(ANCHOR_REEL, row_ - 1).localTo(*border_->parent()));
    border_->child(BUTTON_UP_NAME).setInputEnabled(row_ > MIN_Y);
    border_->child(BUTTON_DOWN_NAME).setInputEnabled(row_ < lastRow_);
    hideCoef();
}

void SelectSymbolsFeature::checkFeature() {
    const int feature = serverInterface().GetFeatureData().integer();
    if (feature <= 0) {
        hideCoef();
        return;
    }
    // Set before the caption runs, since each step of the tween writes this value: 3 shows as
    // "x3".
    multiplier_ = feature;
    caption_->setVisible(true);
    runCaptionTo(caption_->totalFrames());
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, CSoundsList::FEATURE_SYMBOL_WIN);
    // A reply that says nothing of the feature would leave this one's value standing.
    serverInterface().SetFeatureData({});
}

// The caption disappears only once it is back on frame 1, so its closing animation can be seen.
// checkFeature has to make it visible again for that reason.
void SelectSymbolsFeature::hideCoef() {
    runCaptionTo(1, [this] { caption_->setVisible(false); });
}

void SelectSymbolsFeature::runCaptionTo(int frame, Callback onEnd) {
    // The clip around the text may be another on each frame.
    tween(this, caption_, CAPTION_TIME)
        .frame(frame)
        .onStep([this] { showText(caption_.get(), "mc.tf", concat("x", multiplier_)); })
        .then(std::move(onEnd));
}

} // namespace solvenna::engine

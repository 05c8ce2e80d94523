/*
 * Keeps two jackpot panels in the top corners of the reels in step with the server interface. The
 * panels are built before the first update, because both update methods use them without a check.
 * From then on messages drive everything: UPDATE_TABLE_WIN renews amounts and availability, the
 * end of a spin renews the amounts, and free spins or a bonus hide the whole art until they end.
 */
#include "engine/games/features/jackpots/CommonJackpotFeature.h"

#include "engine/basecore/Updater.h"
#include "engine/core/components/WinTexts.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

constexpr int FRAME_AVAILABLE = 1;
constexpr int FRAME_NOT_AVAILABLE = 2;

} // namespace

CommonJackpotPanel::CommonJackpotPanel(Clip& clip, Updater& updater) : clip_(clip) {
    clip.gotoAndStop(FRAME_AVAILABLE);
    const auto text = make<SimpleWinText>(make<BitmapTextField>(clip.child<TextField>(JACKPOT_TXT), true),
                                          IWinText::FULL_TYPE, COUNT_FRAMES);
    text->fractionsDisabled = true;
    updater.add(text);
    value_ = text;
    availability_ = make<BitmapTextField>(clip.child<TextField>(AVAILABILITY_TXT));
    // Brings the visibility of both texts into line with the first frame, so the not-available
    // text stays hidden until a bet check asks for it.
    setAvailable(true);
}

CommonJackpotPanel::~CommonJackpotPanel() = default;

void CommonJackpotPanel::setJackpot(double value, bool atOnce) {
    if (atOnce)
        value_->set(value);
    else
        value_->update(value);
}

void CommonJackpotPanel::setAvailable(bool available) {
    clip_->gotoAndStop(available ? FRAME_AVAILABLE : FRAME_NOT_AVAILABLE);
    // Hidden, the counter ends its count and keeps its target, which it shows at once when it is shown again.
    value_->setVisible(available);
    value_->field().setVisible(available);
    availability_->setVisible(!available);
}

void CommonJackpotFeature::init() {
    art_ = addChild(asset(FEATURE_CLASS_NAME));
    placePanels();
    updateAvailability();
    updateValues();
    ToTop();
}

void CommonJackpotFeature::placePanels() {
    const Rect area = reelsView_.getSize();
    Clip& mini = art_->child<Clip>(JACKPOT_MINI_MC);
    Clip& maxi = art_->child<Clip>(JACKPOT_MAXI_MC);
    mini.setPosition(area.left(), area.top());
    // Takes off the panel's own width, so that it ends at the right edge: with reels reaching to
    // 900 and a panel 150 wide, x becomes 750.
    maxi.setPosition(area.right() - maxi.width(), area.top());
    mini_ = make<CommonJackpotPanel>(mini, updater());
    maxi_ = make<CommonJackpotPanel>(maxi, updater());
    mini_->scope().nestIn(*this);
    maxi_->scope().nestIn(*this);
}

int CommonJackpotFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(CTablePageMessages::UPDATE_TABLE_WIN)) {
        serverInterface().SetTableWin({});
        updateValues();
        updateAvailability();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        updateValues();
    } else if (msg.isAnyOf(MessagesVO::START_FREE_ROTAION, MessagesVO::START_BONUS)) {
        art_->setVisible(false);
    } else if (msg.isAnyOf(MessagesVO::END_FREE_ROTATION, MessagesVO::END_BONUS)) {
        art_->setVisible(true);
        updateValues();
    } else {
        return 0;
    }
    return 1;
}

void CommonJackpotFeature::updateValues() {
    const std::vector<double>& values = serverInterface().jackpotsValue();
    // An empty list returns before the flag is cleared, so the first amounts to arrive are still
    // set at once and not counted up.
    if (values.empty())
        return;
    // A list that stops short leaves the panel that it does not reach as it is.
    if (values.size() > ID_JACKPOT_MINI)
        mini_->setJackpot(values[ID_JACKPOT_MINI], firstUpdate_);
    if (values.size() > ID_JACKPOT_MAXI)
        maxi_->setJackpot(values[ID_JACKPOT_MAXI], firstUpdate_);
    firstUpdate_ = false;
}

void CommonJackpotFeature::updateAvailability() {
    const double bet = serverInterface().GetCurrentBet();
    // A bet equal to the minimum is enough. A bet of 5 opens the mini jackpot only, a bet of 10
    // opens both.
    mini_->setAvailable(bet >= MIN_BET_FOR_JACKPOT_MINI);
    maxi_->setAvailable(bet >= MIN_BET_FOR_JACKPOT_MAXI);
}

} // namespace solvenna::engine

#include "engine/games/features/collect/chests/CollectEbbenhallFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/vo/BonusGameVO.h"
#include "platform/core/Error.h"
#include "platform/core/Loop.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view TXT_COUNTER = "txtCounterEbbenhall";
constexpr std::string_view TXT_HIGHLIGHT = "txtCounterEbbenhallHighlight";
constexpr std::string_view MC_CHEST = "mcChestEbbenhall";
constexpr std::string_view ARROW_PREFIX = "mc_fArrow_";
constexpr double ARROW_X = -12;
constexpr double ARROW_Y = 3;

} // namespace

void CollectEbbenhallFeature::init() {
    if (!hasAsset(FEATURE_CLASS_NAME))
        throw Error(concat("solvenna::engine::CollectEbbenhallFeature getClass ", FEATURE_CLASS_NAME));
    container_ = &asset(concat(FEATURE_CLASS_NAME, shared().symbolPostfix));
    for (int chest = 1; chest <= CHESTS; ++chest) {
        const auto index = static_cast<std::size_t>(chest - 1);
        counters_[index] = &container_->child<TextField>(concat(TXT_COUNTER, chest));
        highlights_[index] = &container_->child<TextField>(concat(TXT_HIGHLIGHT, chest));
        highlights_[index]->setVisible(false);
        chests_[index] = &container_->child<Clip>(concat(MC_CHEST, chest));
    }
    if (!hasBonusAboveOne() && !isFromLobby())
        putOnTop();
    if (shared().isMobile())
        bars_ = SlidingBars(*container_);
    counts_.read(serverInterface().GetFeatureData().text());
    refresh();
    for (int index = 0; index < CHESTS; ++index) {
        Clip& chest = *chests_[static_cast<std::size_t>(index)];
        chest.gotoAndStop(ChestCounters::isFull(counts_.at(index)) ? chest.totalFrames() : 1);
    }
}

int CollectEbbenhallFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(DESTROY))
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    if (msg.is(CExtraFreeRotationMessages::INITIATED)) {
        onRunInitiated();
    } else if (msg.is(SlotControllerMessages::START_BONUS)) {
        const BonusGameVO* bonus = Generator::generateBonusGame();
        // The free-spin mode has begun by now and has taken its count, so none is set for it here: a count set now
        // would wait for the next run of the session, a coupon's or a gift's among them.
        if (bonus && bonus->Type == BonusGameTypes::FREESPIN)
            onRunStart(false);
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        onRunStart(true);
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        removeArrowAnimation();
        if (hasBonusAboveOne()) {
            leaveDisplay();
            if (serverInterface().GetBonusId() == CHEST_BONUS_ID)
                emptyChests();
            remove();
        }
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        restored_ = false;
        putOnTop();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        endHighlight();
        readRise();
    } else if (const std::string* arrowName = msg.as(HIGHLIGHT)) {
        if (highlighted_ != 0)
            showCollect(*arrowName);
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    } else {
        return 0;
    }
    return 1;
}

void CollectEbbenhallFeature::putOnTop() {
    // An instance that was never placed still stands on its pool's shelf, which is no place on the screen.
    if (container_->parent() != this)
        addChild(container_);
    ToTop();
}

void CollectEbbenhallFeature::leaveDisplay() {
    container_->removeFromParent();
}

void CollectEbbenhallFeature::refresh() {
    bool moved = false;
    for (int index = 0; index < CHESTS; ++index) {
        const std::string text = counts_.text(index);
        counters_[static_cast<std::size_t>(index)]->setText(text);
        highlights_[static_cast<std::size_t>(index)]->setText(text);
        moved = bars_.show(index, counts_.share(index)) || moved;
    }
    if (moved && shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
}

void CollectEbbenhallFeature::endHighlight() {
    if (highlighted_ != 0)
        highlights_[static_cast<std::size_t>(highlighted_ - 1)]->setVisible(false);
    blinker_.stop();
    highlighted_ = 0;
}

void CollectEbbenhallFeature::readRise() {
    counts_.read(serverInterface().GetFeatureData().text());
    for (int index = 0; index < CHESTS; ++index) {
        if (counts_.rose(index)) {
            highlighted_ = index + 1;
            return;
        }
    }
}

void CollectEbbenhallFeature::showCollect(const std::string& arrowName) {
    const std::string name = concat(ARROW_PREFIX, arrowName);
    if (hasAsset(name)) {
        arrow_ = &asset(name);
        arrow_->setX(ARROW_X);
        arrow_->setY(ARROW_Y);
        arrow_->gotoAndPlay(1);
        addChild(arrow_);
        arrowWatch_ = runtime().loop().on(Phase::FrameEnd, this, [this] {
            if (arrow_->isOnLastFrame())
                endArrow();
        });
    } else {
        // The art has no arrow for this expansion: the rest of the show goes on without one.
        arrowWatch_ = skipWait(name, this, [this] { endArrow(); });
    }
    refresh();
    const int chest = highlighted_;
    blinker_.start(highlights_[static_cast<std::size_t>(chest - 1)], [this] { highlighted_ = 0; });
    if (ChestCounters::isFull(counts_.at(chest - 1)))
        chests_[static_cast<std::size_t>(chest - 1)]->playToEnd();
}

void CollectEbbenhallFeature::removeArrowAnimation() {
    arrowWatch_.cancel();
    if (const Ref<Clip> arrow = std::exchange(arrow_, {}))
        arrow->removeFromParent();
}

void CollectEbbenhallFeature::endArrow() {
    removeArrowAnimation();
    const bool isChestBonus = serverInterface().GetBonusId() == CHEST_BONUS_ID;
    // A run of any other bonus that the meter has held for the arrow is given its prompt too.
    if (!isChestBonus && !std::exchange(holdsRun_, false))
        return;
    holdsRun_ = false;
    if (isChestBonus && !isFromLobby())
        showPopup(true);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_POPUP_PRESPIN);
}

void CollectEbbenhallFeature::emptyChests() {
    serverInterface().SetFeatureData(Value(std::string(EMPTY_CHESTS)));
    for (int index = 0; index < CHESTS; ++index) {
        const std::string text = concat(0, "/", counts_.at(index).maxCount);
        counters_[static_cast<std::size_t>(index)]->setText(text);
        highlights_[static_cast<std::size_t>(index)]->setText(text);
        chests_[static_cast<std::size_t>(index)]->gotoAndStop(1);
    }
}

void CollectEbbenhallFeature::onRunInitiated() {
    if (serverInterface().lastStep > 1 || isFromLobby())
        return;
    const std::string bonusId = serverInterface().GetBonusId();
    if (bonusId == SCATTER_BONUS_ID || restored_)
        return showPopup(bonusId == CHEST_BONUS_ID);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    holdsRun_ = true;
    // The arrow's end gives the HUD back. Without an arrow to wait for, or after one that ended before the run, that
    // step comes now, or the run would wait for good.
    if (!arrowWatch_.isActive())
        carryOn(this, [this] { endArrow(); });
}

void CollectEbbenhallFeature::onRunStart(bool setsCount) {
    // The slot tells of a run's start after the free-spin mode has, and by then the mode may have taken the reopened
    // bonus out of the last spin: a reopened run stays one until it ends.
    restored_ = restored_ || isRestoredBonus();
    if (!restored_)
        putOnTop();
    if (setsCount && serverInterface().lastStep <= 1 && !isFromLobby()) {
        FreeSpinState& run = CExtraFreeRotationMessages::state();
        run.FreeSpinsFromBonus = true;
        run.FreeSpinNumber = BONUS_FREE_SPINS;
    }
}

bool CollectEbbenhallFeature::isFromLobby() const {
    return shared().IsFreeRotatingFromLobby || shared().IsGiftFreeRotatingFromLobby;
}

bool CollectEbbenhallFeature::hasBonusAboveOne() const {
    return Value(serverInterface().GetBonusId()).integer() > 1;
}

bool CollectEbbenhallFeature::isRestoredBonus() const {
    return serverInterface().LastSpin["bonus"]["restore"].exists();
}

} // namespace solvenna::engine

/*
 * Plays a wheel of signs when the super wild arms the turns, then turns all marked cells at once.
 * From the last reel stop, control runs through clip labels: the wheel is prepared, spun to a sign
 * and its signs revealed, and the feature clip then plays out before `turnCells` and `finish`. An
 * armed spin without marks takes the same path, but no element wins. The kind of reel stop, kept
 * in `stopEndsSpin_`, decides whether the spin's end or the next fall is let go.
 */
#include "engine/games/features/turns/OmbreskSymbolsFeature.h"

#include "engine/basecore/CDelay.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

// The range is empty here, so these rules alone never arm; `turnRules` puts in the real cells.
constexpr CellTurnRules TURNS{.trigger = OmbreskSymbolsFeature::ID_SUPER_WILD,
                              .armedFrom = -1,
                              .armedTo = -1,
                              .markedAbove = OmbreskSymbolsFeature::IDS_TO_CHANGE,
                              .turnsInto = OmbreskSymbolsFeature::ID_WILD};

// A feature clip without a wheel plays on without one.
constexpr std::string_view OPTIONAL_ART[] = {OmbreskSymbolsFeature::MC_WHEEL};
constexpr OptionalArt ART{OPTIONAL_ART};

enum Delay { END_DELAY = 1 };

void play(CModule& feature, std::string_view sound) {
    sounds().PlayInGroup(&feature, CSoundsList::GROUP_FEATURE, sound);
}

/// The rules of the turns with the third reel's cells, which are known once the game runs.
CellTurnRules turnRules() {
    CellTurnRules rules = TURNS;
    // Cells are numbered down each reel in turn: with reel index 2 and a height of 3, the range is
    // 6 up to but not including 9.
    rules.armedFrom = OmbreskSymbolsFeature::SUPER_WILD_REEL * CSlots::Height();
    rules.armedTo = rules.armedFrom + CSlots::Height();
    return rules;
}

std::string endOf(std::string_view label) {
    return concat(label, OmbreskSymbolsFeature::LABEL_SIGN_END_POSTFIX);
}

} // namespace

OmbreskSymbolsFeature::OmbreskSymbolsFeature(const FeatureContext& context)
    : turns_(*this, turnRules()), cellPositions_(context.reelsView.symbolsPositions()), layer_(context.layer) {
    CellTurns::clearWhenEnded(*context.layer, *this);
}

// Gives the row of the table that holds the sign's id, or -1 for an id in none of them.
int OmbreskSymbolsFeature::elementOf(int sign) {
    for (int element = 0; element < countOf(ITEMS_OF_ELEMENTS_ARRAY); ++element)
        if (std::ranges::count(ITEMS_OF_ELEMENTS_ARRAY[element], sign) > 0)
            return element;
    return -1;
}

// With a winning element, any of its signs will do. Without one, the wheel must not point at
// something the player can see on the reels, so the first element in table order with no sign
// there supplies the pick. The result is a sign's id, not its number on the wheel.
int OmbreskSymbolsFeature::chooseSign(int element, const std::vector<int>& wheel) {
    Random& random = runtime().random();
    if (element >= 0)
        return random.pick(ITEMS_OF_ELEMENTS_ARRAY[element]);
    for (const auto& signs : ITEMS_OF_ELEMENTS_ARRAY)
        if (std::ranges::none_of(signs, [&](int sign) { return std::ranges::count(wheel, sign) > 0; }))
            return random.pick(signs);
    // Every element stands on the reels, so no sign can say that none won: any sign will do, and none lights up.
    return SIGN_OFFSET + random.between(1, SIGN_COUNT);
}

int OmbreskSymbolsFeature::ProcessMessage(const Envelope& msg) {
    if (const std::optional<int> answered = turns_.answer(msg))
        return *answered;
    if (msg.is(MessagesVO::START_SLOTS)) {
        shared().isCantStartBigWin = false;
        CellTurns::clear(*layer_, *this);
        pause_.release();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        hasStopped_ = false;
        turns_.mark();
        // An armed spin holds even when no cell is marked, as the wheel still has to turn; the
        // queue alone would let the win display go.
        turns_.setWorking(turns_.isArmed());
        shared().isCantStartBigWin = turns_.isArmed();
    } else if (const bool* endOfSpin = msg.as(MessagesVO::LAST_REEL_STOPED)) {
        // The reels of a cascade stop again after each fall, which is no spin of its own; and while the falls go on,
        // the spin has not ended.
        if (Checker::hasRespin() || std::exchange(hasStopped_, true))
            return 1;
        stopEndsSpin_ = *endOfSpin;
        // The feature holds the spin's end, and in free spins so does a spin asked for meanwhile, as the lobby gives
        // the game back. Falls that go on keep the reels busy by themselves.
        if (turns_.isArmed() && stopEndsSpin_)
            pause_.hold();
        if (turns_.isArmed())
            startFeature();
        else
            release();
    } else {
        return 0;
    }
    return 1;
}

// The feature clip, from the last reel stop

void OmbreskSymbolsFeature::startFeature() {
    feature_ = &asset(FEATURE_CLASS_NAME);
    feature_->gotoAndPlay(1);
    // The remainder is the row within the reel: cell 7 with a height of 3 gives row 1, and only
    // that row's intro shows.
    const int superWildRow = turns_.triggerCell() % CSlots::Height();
    for (int row = 0; row < CSlots::Height(); ++row) {
        Clip& intro = feature_->child<Clip>(concat(MC_INTRO_PREFIX, row));
        intro.setVisible(row == superWildRow);
        if (row == superWildRow)
            intro.gotoAndPlay(1);
    }
    addChild(feature_);
    play(*this, "featureAnim");
    feature_->onFrame(LABEL_PREPARE_WHEEL, this, [this] { prepareWheel(); });
    feature_->onFrame(LABEL_STOP, this, [this] {
        feature_->stop();
        spinWheel();
    });
}

void OmbreskSymbolsFeature::prepareWheel() {
    wheel_ = ART.find<Clip>(*feature_, MC_WHEEL);
    // `signs_` stays empty in this case, which later sends `revealSigns` straight to the end.
    if (wheel_ == nullptr)
        return;
    wheel_->gotoAndStop(1);
    signs_.clear();
    for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
        Clip& item = wheel_->child<Clip>(concat(MC_SIGN_PREFIX, sign));
        item.gotoAndStop(LABEL_SIGN_SHOW);
        item.child<Clip>(MC_SIGN).gotoAndStop(sign);
        signs_.push_back(&item);
    }
}

void OmbreskSymbolsFeature::spinWheel() {
    play(*this, "AngelFly");
    // Only the first marked cell is read, so its element stands for all of them. Taking off
    // `MARK_OFFSET` gives the id of the plain sign that the table lists.
    winningElement_ =
        turns_.hasMarked() ? elementOf(slotServer().GetWheel().at(turns_.marked().front()) - MARK_OFFSET) : -1;
    winningSign_ = chooseSign(winningElement_, slotServer().GetWheel());
    if (wheel_ == nullptr) {
        revealSigns();
        return;
    }
    wheel_->gotoAndPlay(1);
    // Labels count signs from 1 while ids start above `SIGN_OFFSET`, so the id `SIGN_OFFSET` + 4
    // stops the wheel at the label ending in 4.
    wheel_->playTo(concat(LABEL_SIGN_PREFIX, winningSign_ - SIGN_OFFSET), this, [this] { revealSigns(); });
}

void OmbreskSymbolsFeature::revealSigns() {
    play(*this, "FeatureSymbolWin");
    // Past this check `wheel_` is set, since `signs_` is filled only when a wheel was found.
    if (winningElement_ < 0 || signs_.empty())
        return endFeature();
    const auto& lit = ITEMS_OF_ELEMENTS_ARRAY[winningElement_];
    bool first = true;
    for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
        Clip& item = *signs_[sign - 1];
        if (std::ranges::count(lit, sign + SIGN_OFFSET) == 0) {
            item.playFromTo(LABEL_SIGN_HIDE, endOf(LABEL_SIGN_HIDE));
            continue;
        }
        // Raises a lit sign over the other signs but leaves two children above it: among 15
        // children it moves to index 12.
        wheel_->setChildIndex(item, wheel_->numChildren() - 3);
        // Only the first lit sign carries the callback, so that the delay and `endFeature` run
        // once however many signs light up.
        if (std::exchange(first, false))
            item.playFromTo(LABEL_SIGN_SHOW, endOf(LABEL_SIGN_SHOW), this,
                            [this] { updater().add<CDelay>(END_DELAY, DELAY_END_FEATURE, [this] { endFeature(); }); });
        else
            item.playFromTo(LABEL_SIGN_SHOW, endOf(LABEL_SIGN_SHOW));
    }
}

void OmbreskSymbolsFeature::endFeature() {
    // The clip has stood still since its stop label, and its remaining frames play now.
    feature_->play();
    play(*this, "featureCollected");
    feature_->onLastFrame(this, [this] {
        feature_->stop();
        turnCells();
        // `turnCells` may already have run `finish`; `reset` leaves `feature_` set, so the clip
        // can still be removed here.
        feature_->removeFromParent();
    });
}

void OmbreskSymbolsFeature::turnCells() {
    if (!turns_.hasMarked())
        return finish();
    play(*this, "reelCharging");
    bool first = true;
    // The cells are read and not taken, so the queue goes on holding the spin's end while the
    // clips play. The first clip alone calls `finish`, which turns every cell together.
    for (const int cell : turns_.marked()) {
        Clip& clip = first ? asset(MC_SYMBOL_TO_WILD) : assetClone(MC_SYMBOL_TO_WILD);
        clip.setPosition(cellPosition(cell));
        place(this, *layer_, clip);
        clip.gotoAndPlay(1);
        if (std::exchange(first, false))
            clip.onLastFrame(this, [this, &clip] {
                clip.stop();
                finish();
            });
    }
}

void OmbreskSymbolsFeature::finish() {
    CellTurns::clear(*layer_, *this);
    // Taking a cell shortens the queue, so the loop ends once each marked cell has turned.
    while (turns_.hasMarked())
        turns_.turn(turns_.takeNext());
    // Must follow the turns, as it empties the queue, and precede the release, so that neither
    // marks nor the working flag still hold when the others ask.
    reset();
    pause_.release();
    if (stopEndsSpin_)
        turns_.release(true);
    else
        releaseFalls();
}

// The path of a spin that is not armed: there was no pause to end and nothing to turn. The big win
// is reported after the spin's end resumes here, but before it in `finish`.
void OmbreskSymbolsFeature::release() {
    if (stopEndsSpin_)
        turns_.release();
    else
        releaseFalls();
}

// The spin has not ended, so `START_INIT` is sent in place of the usual spin end. Both holds are
// lifted first, as the message may lead others to check them.
void OmbreskSymbolsFeature::releaseFalls() {
    shared().isCantStartBigWin = false;
    turns_.setWorking(false);
    SendMessageExclude(CWinAnimationMessages::START_INIT);
}

void OmbreskSymbolsFeature::reset() {
    turns_.forget();
    signs_.clear();
    wheel_ = nullptr;
    winningElement_ = winningSign_ = -1;
}

Point OmbreskSymbolsFeature::cellPosition(int cell) const {
    return at(cellPositions_, cell, "the cells of the reels");
}

} // namespace solvenna::engine

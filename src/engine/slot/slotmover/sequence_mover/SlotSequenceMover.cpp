/*
 * Runs one reel along a configured ring of symbols, tick by tick, and brings it to rest on the
 * column that the server sent. Update() leads through UP, MOVING and DOWN to STOPPED; at the
 * symbol boundaries of MOVING it decides whether the reel may stop, and may jump ahead on the
 * strip to shorten the way. pos_ is the distance travelled, which updatePos() turns into whole
 * symbols, scrolling the cells and currentIdx_ along. A change of strip that is asked for by type
 * waits until the column has come, unless it is forced.
 */
#include "engine/slot/slotmover/sequence_mover/SlotSequenceMover.h"

#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

constexpr std::string_view UP_PHASE = "up";
constexpr std::string_view END_PHASE = "end";

/// A curve that ends a rounding error short of a symbol's edge has reached it.
constexpr double EPSILON = 0.00001;

// Reel 3 starts 15 ticks after reel 0, or 3 ticks in turbo.
constexpr int START_DELAY_TICKS_PER_REEL = 5;
constexpr int TURBO_START_DELAY_TICKS_PER_REEL = 1;

bool restoresUnfinishedBonus() {
    return slotServer().lastStep > 1;
}

/// The type that the pending bonus names for itself, or else the usual one.
std::string_view bonusTypeOr(std::string_view usual) {
    const BonusGameVO* bonus = Generator::generateBonusGame();
    return bonus && !bonus->MoverParams.empty() ? bonus->MoverParams : usual;
}

std::string_view usualTypeOf(const BonusGameVO& bonus) {
    if (bonus.Type == BonusGameTypes::FREESPIN)
        return SlotSequenceMover::TYPE_FREE_SPIN;
    const bool isRespin = bonus.Type == BonusGameTypes::RESPIN || bonus.Type == BonusGameTypes::RESPIN_FIXED ||
                          bonus.Type == BonusGameTypes::RESPIN_IN_FREESPIN;
    return isRespin ? SlotSequenceMover::TYPE_RESPIN : SlotSequenceMover::TYPE_REGULAR;
}

} // namespace

// The type comes first: resetData() reads the curve of the end phase from it, and showAtOnce()
// needs its strip.
SlotSequenceMover::SlotSequenceMover(const ReelLayout& layout) : ReelMover(layout, 2) {
    initType();
    resetData();
    fillIgnoreSymbolsArray();
    showAtOnce(0);
}

int SlotSequenceMover::ProcessMessage(const Envelope& msg) {
    if (ReelCells* const* table = msg.as(FILL_ITEMS)) {
        // Cells 0 and rows_ + 1 lie outside the window and are left out.
        fillItems(*table, std::span(cells_).subspan(1, rows_));
        return 1;
    }
    return handleSpin(msg) || handleStrip(msg) || handleVisibility(msg);
}

bool SlotSequenceMover::handleSpin(const Envelope& msg) {
    if (msg.is(START_MOVE)) {
        start();
    } else if (const ReelStart* reelStart = msg.as(START_MOVE_ID)) {
        if (reelStart->Id == reel_)
            start();
    } else if (const auto* wheel = msg.as(SET_VAL)) {
        targetWheels_ = columnOf(*wheel);
        // With a change of type pending, the column belongs to the other strip, so tryChangeType()
        // looks for it later.
        if (!isNeedChangeType_)
            setServerResponse();
    } else if (isFor(reel_, msg, STOP_ID)) {
        isCanStop_ = true;
    } else if (isFor(reel_, msg, NEED_STOP_ID)) {
        isCanStop_ = true;
        // Clearing the mark allows cutSequence() one more jump, so that the reel can stop sooner.
        isCutSequence_ = false;
    } else if (const auto* manual = msg.as(SlotReelsMessages::SET_MANUAL_REELS_STOP)) {
        if (isMine(manual->reel))
            isManualReelStop_ = manual->keepMoving;
    } else if (const TurboVO* turbo = msg.as(MessagesVO::TURBO)) {
        setTurbo(*turbo);
    } else if (const Shift* shift = msg.as(SHIFT_POSITIONS)) {
        if (shift->reel == reel_ && state_ == State::STOPPED)
            nudge(*shift);
    } else {
        return false;
    }
    return true;
}

bool SlotSequenceMover::handleStrip(const Envelope& msg) {
    if (const std::string* bonusId = msg.as(START_FREE_SPINS)) {
        needChangeType(bonusTypeOr(*bonusId == GIFT_BONUS_ID ? TYPE_GIFT_SPIN : TYPE_FREE_SPIN));
    } else if (msg.is(RespinFeatureMessages::PREPARE)) {
        if (Generator::generateBonusGame())
            needChangeType(bonusTypeOr(TYPE_RESPIN));
    } else if (msg.isAnyOf(END_FREE_SPINS, RespinFeatureMessages::END)) {
        needChangeType(TYPE_REGULAR);
    } else if (const std::string* wanted = msg.as(NEED_TO_CHANGE_MOVER_TYPE)) {
        needChangeType(*wanted);
    } else if (const std::string* forced = msg.as(FORCE_CHANGE_MOVER_TYPE)) {
        forceChangeType(*forced);
    } else if (const SymbolSwap* swap = msg.as(CHANGE_REEL_SYMBOLS)) {
        // This alters the reel's own copy of the strip; the next changeType() loads the configured
        // symbols again.
        strip_.replace(swap->from, swap->to);
    } else if (const IgnoredRows* ignored = msg.as(IGNORE_SYMBOLS)) {
        if (isMine(ignored->reel))
            ignoreRows(ignored->rows);
    } else {
        return false;
    }
    return true;
}

// Types

void SlotSequenceMover::initType() {
    if (const BonusGameVO* bonus = Generator::generateBonusGame()) {
        if (bonus->Id == GIFT_BONUS_ID && changeType(TYPE_GIFT_SPIN))
            return;
        if (restoresUnfinishedBonus() && changeType(bonusTypeOr(usualTypeOf(*bonus))))
            return;
    }
    if (!changeType(TYPE_REGULAR))
        throw Error(concat("the game has no regular strip for reel ", reel_));
}

// Returns false and leaves the present type as it is when the game has no such type or no strip in
// it for this reel.
bool SlotSequenceMover::changeType(std::string_view name) {
    const auto found = game().sequenceMoverParams.find(name);
    if (found == game().sequenceMoverParams.end())
        return false;
    const auto& strips = found->second.reelsSequence;
    if (!hasIndex(strips, reel_) || strips[reel_].empty())
        return false;

    moverType_ = found->first;
    type_ = &found->second;
    strip_ = ReelStrip(strips[reel_]);
    stripHasChanged();
    upEasing_ = configuredEasing(UP_PHASE);
    downEasing_ = configuredEasing(END_PHASE);
    setSpeed(isTurbo_);
    SendOwnModuleMessage(CHANGE_MOVER_TYPE, found->first);
    return true;
}

// The old index may lie beyond the end of a new strip. The symbols in the window no longer count
// as taken from the strip, so rows_ new ones must pass before the reel may stop.
void SlotSequenceMover::stripHasChanged() {
    currentIdx_ = strip_.correctIdx(currentIdx_);
    symbolsFromStrip_ = 0;
}

void SlotSequenceMover::needChangeType(std::string_view name) {
    if (name.empty() || name == moverType_)
        return;
    // From here until the change is made, moverType_ names the wanted type, while type_ and strip_
    // still hold the old one.
    moverType_ = name;
    isNeedChangeType_ = true;
}

void SlotSequenceMover::forceChangeType(std::string_view name) {
    isNeedChangeType_ = false;
    if (name == TYPE_REGULAR || name == TYPE_FREE_SPIN || name == TYPE_GIFT_SPIN || name == TYPE_RESPIN)
        changeType(name);
    // A column that has already come was looked for on the old strip, or not at all.
    if (state_ == State::UP || state_ == State::MOVING)
        setServerResponse();
}

void SlotSequenceMover::tryChangeType() {
    if (!isNeedChangeType_ || targetWheels_.empty())
        return;
    // The bottom row shows the upper part of a tall symbol, so the change waits for a later
    // boundary. On a strip of a single symbol, every position could look like that and the wait
    // would not end.
    if (strip_.isGroups(game().Groups, currentIdx_) > 0 && !strip_.isUniform())
        return;
    changeType(moverType_);
    setServerResponse();
    isNeedChangeType_ = false;
}

// The target

void SlotSequenceMover::setServerResponse() {
    if (targetWheels_.empty())
        return;
    std::optional<int> position = findTarget();
    if (!position) {
        // The window of a restored bonus may hold symbols that a feature put there.
        const bool isExpected = state_ == State::INIT && restoresUnfinishedBonus();
        logLine(concat("[WARNING] ", isExpected ? "OK " : "", "reel id: ", reel_, " sequence type: ", moverType_,
                       " target wheels: ", join(std::vector(targetWheels_.rbegin(), targetWheels_.rend()), ","),
                       " not found in sequence: ", strip_));
        if (!isExpected) {
            strip_.append(targetWheels_);
            stripHasChanged();
            // The column is now on the strip as it was sent, so this search finds it. Outside of
            // INIT, position is therefore set when it is read below.
            position = findTarget();
        }
    }
    if (state_ == State::INIT)
        showAtOnce(position);
    else
        targetIdx_ = *position;
}

std::optional<int> SlotSequenceMover::findTarget() const {
    std::vector<int> replaced = targetWheels_;
    for (int& symbol : replaced)
        if (const auto entry = type_->replace.find(symbol); entry != type_->replace.end())
            symbol = entry->second;
    const std::optional<int> position = strip_.getSequenceIdx(replaced, ignoreSymbols_);
    return position ? position : strip_.getSequenceIdx(targetWheels_, ignoreSymbols_);
}

// Cell rows_, the bottom row, shows currentIdx_, and the cells above it the positions that follow.
// Without a position the strip stands at its middle, and the visible rows are drawn over with the
// server's column; as these are not from the strip, symbolsFromStrip_ is 0.
void SlotSequenceMover::showAtOnce(std::optional<int> position) {
    currentIdx_ = position.value_or(strip_.length() / 2);
    updatePos();
    announceRedraw();
    for (int cell = rows_ + 1; cell >= 0; --cell)
        showSymbol(cell, strip_[currentIdx_ + rows_ - cell]);
    for (int cell = 1; !position && cell <= rows_; ++cell)
        showSymbol(cell, targetWheels_[rows_ - cell]);
    symbolsFromStrip_ = position ? rows_ : 0;
}

void SlotSequenceMover::fillIgnoreSymbolsArray() {
    ignoreSymbols_.assign(rows_, false);
    const auto entry = std::ranges::find(game().ignoreSymbols, reel_, &IgnoreSymbolsVO::reelId);
    if (entry == game().ignoreSymbols.end())
        return;
    for (const int row : entry->positions)
        if (hasIndex(ignoreSymbols_, row))
            ignoreSymbols_[rows_ - 1 - row] = true;
}

void SlotSequenceMover::ignoreRows(const std::vector<bool>& rows) {
    // An empty list goes back to the configured rows; the flags of other lists add up until then.
    if (rows.empty())
        fillIgnoreSymbolsArray();
    for (int row = 0; row < std::min(rows_, countOf(rows)); ++row)
        if (rows[row])
            ignoreSymbols_[rows_ - 1 - row] = true;
}

// Commands

void SlotSequenceMover::start() {
    // isStarted_ stays set until Update() reports the start, so a second start message before that
    // just sets the speed.
    if (!std::exchange(isStarted_, true)) {
        startPos_ = pos_;
        tryChangeType();
        // The cut mark stays until the reel has rested: a start on the way makes no second cut ahead.
        isCanStop_ = isNudging_ = false;
        direction_ = 1;
        state_ = State::UP;
    }
    setSpeed(isTurbo_);
}

void SlotSequenceMover::nudge(const Shift& shift) {
    targetIdx_ = strip_.correctIdx(currentIdx_ + shift.offset);
    direction_ = std::clamp(shift.offset, -1, 1);
    startPos_ = posPrevState_ = 0;
    isStarted_ = isCanStop_ = isCutSequence_ = isNudging_ = true;
    moveEasing_.setParameters(pitch_, params().sequenceMoverSpeed * shift.slowdown);
    downEasing_ = configuredEasing(END_PHASE, shift.slowdown);
    // The end curve covers the last symbol by itself. An offset of -3 runs two symbols down in
    // MOVING and the third on the curve; an offset of 1 needs the curve alone.
    if (std::abs(shift.offset) > 1)
        state_ = State::MOVING;
    else
        beginEnd();
}

void SlotSequenceMover::setTurbo(const TurboVO& turbo) {
    isTurbo_ = turbo.on;
    // Turning turbo off changes nothing at once. While the reels rotate, neither does a message
    // without speedUp; start() picks up isTurbo_ later.
    if (!turbo.on || (shared().IsRotating && !turbo.speedUp))
        return;
    delayStartReel_ = TURBO_START_DELAY_TICKS_PER_REEL * reel_;
    setSpeed(turbo.speedUp.value_or(false));
}

void SlotSequenceMover::setSpeed(bool turbo) {
    // The setting counts ticks per symbol, so turbo divides it: 6 ticks with a coefficient of 2
    // become 3.
    moveEasing_.setParameters(pitch_, params().sequenceMoverSpeed / (turbo ? params().turboCoefficient : 1));
}

Easing SlotSequenceMover::configuredEasing(std::string_view phase, double slowDown) const {
    Easing easing = LinearEasing();
    double ticks = params().sequenceMoverSpeed;
    if (const auto found = type_->states.find(phase); found != type_->states.end()) {
        // The sum is finite only if none of the six numbers is infinite or NaN. Otherwise the
        // phase stays linear at the common speed.
        if (const auto& [a, b, c, d, e, t] = found->second; std::isfinite(a + b + c + d + e + t)) {
            easing = BezierEasing(a, b, c, d, e);
            ticks = t;
        }
    }
    easing.setParameters(pitch_, ticks * slowDown);
    return easing;
}

// Motion

void SlotSequenceMover::Update() {
    if (state_ == State::INIT || state_ == State::STOPPED)
        return;
    if (state_ == State::UP && delayStartReel_ > 0) {
        --delayStartReel_;
        return;
    }
    if (std::exchange(isStarted_, false))
        report(START_MOVE_REEL);

    // These are separate checks, not alternatives, so that a phase that has just ended hands its
    // tick to the next one and the reel does not pause.
    if (state_ == State::UP)
        stepUp();
    if (state_ == State::MOVING)
        stepMoving();
    if (state_ == State::DOWN)
        stepEnd();

    // stepEnd() has already drawn the resting place and reset pos_, so there is nothing left to
    // update.
    if (state_ == State::STOPPED)
        report(STOPPED);
    else
        updatePos();
}

void SlotSequenceMover::stepUp() {
    if (!upEasing_.hasEnded()) {
        pos_ = upEasing_.position();
        return;
    }
    posPrevState_ = pos_;
    state_ = State::MOVING;
}

void SlotSequenceMover::stepMoving() {
    if (moveEasing_.hasEnded()) {
        if (stopsAtThisBoundary()) {
            beginEnd();
            report(GOING_TO_STOP);
            report(START_STOPPING);
            return;
        }
        moveEasing_.reset();
        posPrevState_ = pos_;
    }
    pos_ = posPrevState_ + direction_ * moveEasing_.position();
}

// The reel has to leave MOVING one symbol before the target, because the end curve covers the last
// one. The change of type and the cut both move the indices, so they come before the comparison. A
// full window from the current strip is required, or symbols from before a jump would come to rest
// in it.
bool SlotSequenceMover::stopsAtThisBoundary() {
    const auto isNextToTarget = [this] { return strip_.correctIdx(currentIdx_ + direction_) == targetIdx_; };
    // No column follows a nudge, so it must not wait for a change of type, which needs one.
    if (isNudging_)
        return !isManualReelStop_ && isNextToTarget();

    tryChangeType();
    if (!isCanStop_ || isManualReelStop_ || isNeedChangeType_)
        return false;
    cutSequence();
    return isNextToTarget() && symbolsFromStrip_ >= rows_;
}

void SlotSequenceMover::cutSequence() {
    const int next = currentIdx_ + rows_ + 1;
    // Tall symbols are never torn: neither the one that is entering, nor the one that the target lies in.
    if (isCutSequence_ || strip_.isGroups(game().Groups, next) > 0)
        return;
    // The jump makes the target the next symbol to enter at the top. With 3 rows, a strip of 20,
    // currentIdx_ 2 and target 15, next is 6 and the jump is 9; currentIdx_ becomes 11, and 11 + 4
    // is the target. Three symbols later the index is 14 and the end curve takes the last one. For
    // a target inside a tall symbol the jump is shorter, so that its foot enters first.
    const int jump = strip_.correctIdx(targetIdx_ - next) - strip_.isGroups(game().Groups, targetIdx_);
    if (jump <= 0)
        return;
    // Distance and count grow together, so updatePos() sees no symbols to scroll: the window keeps
    // its picture, and the jump shows only in what enters next.
    pos_ += jump * pitch_;
    symbolsPassed_ += jump;
    currentIdx_ = strip_.correctIdx(currentIdx_ + jump);
    symbolsFromStrip_ = 0;
    isCutSequence_ = true;
}

void SlotSequenceMover::beginEnd() {
    posPrevState_ = pos_;
    restPos_ = (symbolsPassed_ + direction_) * pitch_;
    state_ = State::DOWN;
}

void SlotSequenceMover::stepEnd() {
    if (!downEasing_.hasEnded()) {
        pos_ = posPrevState_ + direction_ * downEasing_.position();
        return;
    }
    // A curve whose coefficients do not add up to 1 must not leave the reel between two symbols.
    pos_ = restPos_;
    // The last symbol must be scrolled in before resetData() sets the distance and the count back
    // to 0.
    updatePos();
    report(SlotReelsMessages::HIDE_WHEELS);
    clip_->setVisible(true);
    state_ = State::STOPPED;
    resetData();
}

void SlotSequenceMover::resetData() {
    delayStartReel_ = reel_ * (isTurbo_ ? TURBO_START_DELAY_TICKS_PER_REEL : START_DELAY_TICKS_PER_REEL);
    targetWheels_.clear();
    targetIdx_ = 0;
    isCutSequence_ = false;
    pos_ = 0;
    symbolsPassed_ = 0;
    upEasing_.reset();
    moveEasing_.reset();
    // A nudge may have slowed this curve down, so it is built again from the configuration.
    downEasing_ = configuredEasing(END_PHASE);
}

// Drawing

void SlotSequenceMover::updatePos() {
    // With a pitch of 100, a pos_ of 250 means 2 symbols passed and a clip 50 further down. The
    // division cuts towards zero, so going down works the same way: -30 passes none and shifts the
    // clip up by 30. The spare cells above and below fill the edge.
    const int passed = static_cast<int>((pos_ + std::copysign(EPSILON, pos_)) / pitch_);
    publishTravel(state_ == State::DOWN ? 0 : pos_ - startPos_);
    clip_->setY(drawnY_ + (pos_ - passed * pitch_) - pitch_);
    if (passed != symbolsPassed_)
        announceRedraw();
    while (passed != symbolsPassed_)
        scroll(passed > symbolsPassed_ ? 1 : -1);
}

void SlotSequenceMover::scroll(int direction) {
    symbolsPassed_ += direction;
    currentIdx_ = strip_.correctIdx(currentIdx_ + direction);
    symbolsFromStrip_ = std::min(symbolsFromStrip_ + 1, rows_);

    const int entering = direction > 0 ? 0 : rows_ + 1;
    // Starts at the far end, so that a frame is copied on before its own cell is overwritten.
    for (int cell = rows_ + 1 - entering; cell != entering; cell -= direction)
        showSymbol(cell, cells_[cell - direction]->currentFrame());
    showSymbol(entering, strip_[currentIdx_ + rows_ - entering]);
}

void SlotSequenceMover::announceRedraw() {
    SendModuleMessageExclude(BaseSymbolHandlerMessages::CHANGING_SYMBOLS_ON_REEL, reel_);
}

void SlotSequenceMover::showSymbol(int cell, int symbol) {
    cells_[cell]->gotoAndStop(symbol);
    if (game().SymbolsOnReelPriority.contains(symbol))
        clip_->bringToFront(*cells_[cell]);
}

} // namespace solvenna::engine

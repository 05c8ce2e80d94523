/*
 * Drives a reel through the states UP, MOVING and END and back to NORMAL, one step per Update. The
 * start message resets the phases; a stop command fixes the stop point, and stepMoving hands over
 * to END once the reel is within a pitch of it. The column normally arrives while the reel turns
 * and is queued, with a copy kept for a hard stop. makeFiller picks the symbols in between,
 * following groups and runs if the configuration asks for them.
 */
#include "engine/slot/slotmover/bezier_mover/CSlotBezierMover.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Runtime.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

namespace {

constexpr int WINDOW_LIMIT = 21;
constexpr int MAX_DRAWS = 1000;
constexpr double START_DELAY_PER_TICK = 0.1;
constexpr double FIRE_END_TICKS = 51;
constexpr Seconds FIRE_BLUR_TIME = 0.75s;

/// The part of a tall symbol that lies above this one, or 0.
int nextInGroup(int symbol, const std::vector<SymbolGroupVO>& groups) {
    for (const SymbolGroupVO& group : groups)
        for (int i = 0; i + 1 < countOf(group.sequence); ++i)
            if (group.sequence[i] == symbol)
                return group.sequence[i + 1];
    return 0;
}

} // namespace

void CSlotBezierMover::Phase::begin(double start, double way) {
    ticks = 0;
    from = start;
    distance = way;
}

CSlotBezierMover::CSlotBezierMover(const ReelLayout& layout) : SymbolWindowMover(layout, WINDOW_LIMIT) {
    // The base constructor cannot do this, because makeFiller and placeClip are not yet overridden
    // there. It is forced because posIdx_ already equals the leading number, 0.
    redraw(true);
}

void CSlotBezierMover::dispose() {
    putOutFire();
    SymbolWindowMover::dispose();
}

int CSlotBezierMover::ProcessMessage(const Envelope& msg) {
    if (isFor(reel_, msg, NEED_STOP_ID)) {
        hardStop();
    } else if (const ReelContinue* resumed = msg.as(CONTINUE_MOVE_ID); resumed && isMine(resumed->Id)) {
        state_ = State::UP;
    } else if (const int* burning = msg.as(START_SLOT_FIRE)) {
        if (*burning == reel_)
            lightFire();
    } else {
        return handleSymbolEdit(msg) || SymbolWindowMover::ProcessMessage(msg);
    }
    return 1;
}

// Runs before the base class sees the message, and also reports edits meant for other reels as
// handled. Rows count from the top but symbols from the bottom: with posIdx_ 10 and 3 rows, row 0
// is symbol 12. Replacing fillers changes the game's own list, so it outlasts the spin, but keeps
// its length.
bool CSlotBezierMover::handleSymbolEdit(const Envelope& msg) {
    if (const SymbolSwap* swap = msg.as(CHANGE_REEL_SYMBOLS)) {
        if (std::vector<int>* fillers = fillerList())
            std::ranges::replace(*fillers, swap->from, swap->to);
    } else if (const CellSymbol* cell = msg.as(CHANGE_SYMBOL_IN_POSITION)) {
        // A symbol that an edit of the window has let go is not made again for this.
        if (const int number = posIdx_ + rows_ - 1 - cell->row;
            cell->reel == reel_ && holds(number) && cell->row >= 0 && cell->row < rows_)
            symbolAt(number) = cell->symbol;
    } else if (const WindowChange* change = msg.as(ADD_WINDOW)) {
        if (change->reel == reel_)
            growWindowFront(change->count);
    } else if (const std::string* bonusId = msg.as(START_FREE_SPINS)) {
        skipSymbolsOfBonus(*bonusId);
    } else if (const auto* skipped = msg.as(SlotReelsMessages::ADD_SKIP_SYMBOLS)) {
        skipSymbols_ = *skipped;
    } else if (msg.is(END_FREE_SPINS)) {
        skipSymbols_.clear();
    } else {
        return false;
    }
    return true;
}

// Motion

void CSlotBezierMover::start(const CReelMotionParams& /*motion*/) {
    const bool playsItself = shared().IsAutoStart || shared().IsFreeRotating;
    // With AddDH 12 and AddDHFreeSpin 4, automatic play uses 4; if the latter is 0, it uses 12.
    // Negative values become 0.
    addDH_ = std::max(0, toInt(playsItself && params().AddDHFreeSpin > 0 ? params().AddDHFreeSpin : params().AddDH));
    readPhases();
    // Zero ticks make stepUp and stepMoving take a fresh starting point.
    up_.ticks = moving_.ticks = 0;
    run_ = {};
    startPos_ = pos_;
    startDelay_ = 0;
    startUnreported_ = true;
    canStop_ = false;
    state_ = State::UP;
}

void CSlotBezierMover::readPhases() {
    // A reel on fire overwrites this length in stepEnd, so it goes back to its default before the
    // configuration is read.
    end_.length = Phase{}.length;
    for (const BezierStateVO& entry : game().BezierSlotMoverCoeficients) {
        Phase* phase = entry.name == "Up"       ? &up_
                       : entry.name == "Moving" ? &moving_
                       : entry.name == "End"    ? &end_
                                                : nullptr;
        if (!phase || entry.type != "normal")
            continue;
        // For the moving phase only the length is taken from the configuration.
        if (phase != &moving_)
            phase->curve = {entry.a, entry.b, entry.c, entry.d, entry.e};
        if (entry.v > 0)
            phase->length = entry.v;
    }
}

void CSlotBezierMover::Update() {
    if (state_ == State::NORMAL || waitsForItsTurn())
        return;
    // Reported once per start, on the first tick after the reel's delay.
    if (std::exchange(startUnreported_, false))
        report(START_MOVE_REEL);

    if (state_ == State::UP)
        stepUp();
    // Tested again after stepUp, so the tick that ends the wind-up already moves the reel on.
    if (state_ == State::MOVING)
        stepMoving();
    else if (state_ == State::END)
        stepEnd();

    if (state_ != State::NORMAL)
        redraw();
}

// With a delay of 0.5 between reels, reel 2 waits about ten ticks and reel 0 does not wait.
bool CSlotBezierMover::waitsForItsTurn() {
    if (state_ != State::UP || !(startDelay_ < params().StartDelayBetweenSlots * reel_))
        return false;
    startDelay_ += START_DELAY_PER_TICK;
    return true;
}

void CSlotBezierMover::stepUp() {
    if (up_.ticks == 0)
        up_.begin(pos_, pitch_);
    if (++up_.ticks <= up_.length) {
        pos_ = up_.position();
        return;
    }
    up_.ticks = moving_.ticks = 0;
    state_ = State::MOVING;
}

void CSlotBezierMover::stepMoving() {
    // Each pass covers one pitch from wherever the last one ended.
    if (moving_.ticks == 0 || moving_.ticks >= moving_.length)
        moving_.begin(pos_, pitch_);
    ++moving_.ticks;
    pos_ = moving_.position();
    // With the stop point at 1900 and a pitch of 100, the end phase begins once the position
    // passes 1800.
    if (canStop_ && pos_ > stopAt_ - pitch_)
        beginEnd();
}

void CSlotBezierMover::beginEnd() {
    // Set before the redraw, so that placeClip already publishes no travel.
    state_ = State::END;
    redraw();
    end_.begin(pos_, stopAt_ - pos_);
    report(GOING_TO_STOP);
    report(START_STOPPING);
}

void CSlotBezierMover::stepEnd() {
    if (onFire_)
        end_.length = FIRE_END_TICKS;
    if (++end_.ticks <= end_.length) {
        pos_ = end_.position();
        return;
    }
    report(SlotReelsMessages::HIDE_WHEELS);
    stop();
}

// The reel settles before rebase, which shifts pos_ but not stopAt_. STOPPED goes out last, when
// the reel is at rest and its numbering final.
void CSlotBezierMover::stop() {
    settle();
    state_ = State::NORMAL;
    putOutFire();
    rebase();
    report(STOPPED);
}

void CSlotBezierMover::hardStop() {
    // From its last phase on, the reel has nothing left to cut short.
    if (state_ == State::END || state_ == State::NORMAL)
        return;
    // An earlier stop command may already have fed part of the column, so the whole column is
    // queued again. Clearing canStop_ also lets commandStop run a second time.
    if (std::exchange(canStop_, false))
        targetWheels_ = targetWheelsCopy_;
    // No fillers remain, so the column follows directly on the symbols already made.
    addDH_ = 0;
    commandStop();
}

void CSlotBezierMover::placeClip(double offset) {
    clip_->setY(drawnY_ + offset);
    publishTravel(state_ == State::UP || state_ == State::MOVING ? pos_ - startPos_ : 0);
}

void CSlotBezierMover::lightFire() {
    if (const double blurY = game().SlotsFireBlurY.value_or(0); blurY > 0)
        blur_.replace(sequence(this)
                          .add(tween(this, clip_, FIRE_BLUR_TIME).filter(BlurFilter{.blurX = 0, .blurY = blurY}))
                          .add(tween(this, clip_, FIRE_BLUR_TIME).filter(BlurFilter{.blurX = 0, .blurY = 0})));
    // Holds even without a blur: the end phase then lasts FIRE_END_TICKS.
    onFire_ = true;
    state_ = State::MOVING;
}

void CSlotBezierMover::putOutFire() {
    if (!std::exchange(onFire_, false))
        return;
    blur_.cancel();
    // A cancelled tween can leave the clip half blurred.
    clip_->setFilters({});
}

// Symbols

void CSlotBezierMover::takeColumn(std::vector<int> column) {
    // At rest nothing will feed the column, so it is written straight onto the rows.
    if (state_ == State::NORMAL) {
        writeColumn(column);
        redraw(true);
        return;
    }
    endSequence_.clear();
    if (params().NewReelSequent)
        endSequence_ = runBelow(column);
    // Replaces any run found above, so groups win when both options are on.
    if (params().IsGroupSymbols)
        endSequence_ = groupBelow(column.front());
    targetWheels_ = targetWheelsCopy_ = std::move(column);
}

int CSlotBezierMover::makeFiller() {
    if (!fillerList())
        return drawAllowedFiller();

    if (canStop_ && !endSequence_.empty() && addDHCounter_ >= addDH_ - countOf(endSequence_)) {
        const int symbol = endSequence_.back();
        endSequence_.pop_back();
        return symbol;
    }
    if (!shared().IsRotating)
        return drawAllowedFiller();

    const std::vector<int> symbols = windowSymbols();
    if (params().IsGroupSymbols && !symbols.empty()) {
        if (const int member = nextInGroup(symbols.back(), game().Groups))
            return member;
    }
    if (!params().NewReelSequent)
        return drawAllowedFiller();
    if (const int symbol = continueRun(symbols))
        return symbol;
    return drawAllowedFiller(addDHCounter_ == addDH_ ? run_.symbol : 0);
}

// A wanted symbol of 0 accepts any that is not skipped. The draws are limited because no filler
// may suit; the last one drawn is then used anyway.
int CSlotBezierMover::drawAllowedFiller(int wanted) {
    const auto suits = [&](int symbol) {
        return (wanted == 0 || symbol == wanted) && !ArrayUtils::contains(skipSymbols_, symbol);
    };
    int symbol = drawFiller();
    for (int draws = 1; draws < MAX_DRAWS && !suits(symbol); ++draws)
        symbol = drawFiller();
    return symbol;
}

void CSlotBezierMover::skipSymbolsOfBonus(const std::string& bonusId) {
    for (const BonusGameVO& bonus : game().BonusGames)
        if (skipSymbols_.empty() && bonus.Id == bonusId)
            skipSymbols_ = bonus.SkipSymbols;
}

// Draws a new run length on each call and subtracts the copies already there. With a length of 4
// and symbols ending in 2, 3, 5, 5, the three before the last hold one copy, so two more are due.
// If the last symbol makes no runs, the previous result stands.
int CSlotBezierMover::continueRun(const std::vector<int>& symbols) {
    const auto makesRuns = [&](const ReelSequentVO& variation) {
        return ArrayUtils::contains(variation.symbol, symbols.back());
    };
    if (!symbols.empty() && shared().IsRotating && std::ranges::any_of(game().ReelSequent, makesRuns)) {
        const int length = runtime().random().between(toInt(params().MinSequence.value_or(0)),
                                                      toInt(params().MaxSequence.value_or(0)));
        const auto last = symbols.end() - 1;
        const auto copies = std::count(last - std::clamp(length - 1, 0, countOf(symbols) - 1), last, *last);
        run_ = {*last, length - 1 - static_cast<int>(copies)};
    }
    return run_.left > 0 ? run_.symbol : 0;
}

std::vector<int> CSlotBezierMover::runBelow(const std::vector<int>& column) {
    // Reversed, because the column's bottom row enters first and continueRun looks at the last
    // element.
    if (const int symbol = continueRun({column.rbegin(), column.rend()}))
        return std::vector(std::max(0, toInt(params().MinSequence.value_or(0))), symbol);
    run_ = {};
    return {};
}

std::vector<int> CSlotBezierMover::groupBelow(int symbol) {
    for (const SymbolGroupVO& group : game().Groups) {
        const auto member = std::ranges::find(group.sequence, symbol);
        if (member == group.sequence.end())
            continue;
        // Lists the members before this one, nearest first: in {7, 8, 9}, a 9 gives {8, 7}. The
        // group's first member gives an empty list.
        std::vector<int> below(std::make_reverse_iterator(member), group.sequence.rend());
        if (below.size() == 1)
            below.push_back(makeFiller());
        return below;
    }
    return {};
}

} // namespace solvenna::engine

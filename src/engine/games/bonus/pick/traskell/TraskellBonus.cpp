/*
 * Runs a board of cases with a limited number of picks. A new game derives that number from the
 * feature data and sets up the board in the intro's callback; a restored one takes it from the
 * resumed level and skips the intro. Each counted pick lowers picksLeft_ and redraws it.
 */
#include "engine/games/bonus/pick/traskell/TraskellBonus.h"

#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

#include <array>

namespace solvenna::engine {

namespace {

constexpr int COUNT_CASES = 6;
constexpr std::array PICKS_BY_METER{5, 4, 3};
constexpr std::size_t FIRST_METER_FIELD = 2;

/// Each meter is a pair of fields: what has been collected, and what fills it. The first full one counts.
int picksFor(const std::vector<int>& fields) {
    // With fields 0;0;3;5;4;4 the first pair, 3 of 5, is not full, but the second, 4 of 4, is, so
    // the result is 4 picks. A pair that is cut short counts as not full, and with no full meter
    // the result is 0.
    std::size_t field = FIRST_METER_FIELD;
    for (const int picks : PICKS_BY_METER) {
        if (field + 1 < fields.size() && fields[field] >= fields[field + 1])
            return picks;
        field += 2;
    }
    return 0;
}

} // namespace

void TraskellBonus::onInit() {
    serverInterface().SetRestoredFeatureData();
    picksLeft_ = picksFor(splitInts(serverInterface().GetFeatureData().text(), ";"));
    playIntro(scene(), {}, [this] { setUpBoard(); });
    playIntroThenBackground();
    showScene();
}

void TraskellBonus::Restore(const Value& document) {
    resume(document);
    // Read after resume, which has to load the level first.
    picksLeft_ = level().picksLeft();
    skipIntro(scene());
    setUpBoard();
    showSavedPicks();
    playBackground();
    showScene();
}

void TraskellBonus::setUpBoard() {
    // Comes first, because the targets, the totals and showPicks all use board_.
    board_ = scene().child<Container>("mcContainer");
    addTargets(*board_, "mcEffect", 1, COUNT_CASES);
    allowPicks();
    setUpTotals(*board_);
    showPicks();
}

void TraskellBonus::reveal(const LevelItem& item, bool grey) {
    target(item.number).setCaption(item.value, grey);
}

void TraskellBonus::count(double value) {
    total_ += value;
    --picksLeft_;
    showPicks();
    playEffect("win");
}

void TraskellBonus::showPicks() {
    // The counter itself may fall below 0, but the text stops at 0.
    bitmapText(*board_, "txtPicks").setText(std::to_string(std::max(picksLeft_, 0)));
}

} // namespace solvenna::engine

/*
 * Covers reels in two steps: as a reel is about to stop, its window is searched and the matching
 * row remembered; once it has stopped, that row is taken out again and a cover is opened from it.
 * A stop that was not announced before therefore opens nothing. The covers outlive their spin: at
 * the next one Update() moves them along with the reel positions held in the shared state, until
 * they have left the view. When the win animations are created, the win entries of the server
 * interface are changed so that covered cells no longer count.
 */
#include "engine/slot/controller/ExpandingSymbolsController.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr const char* LOOP_LABEL = "loop";

} // namespace

ExpandingSymbolsController::ExpandingSymbolsController(CSlots& view, Container& extraAniLayer,
                                                       const ExpandingSymbolVO& options)
    : SymbolEffectController(view, extraAniLayer, "ExpandingSymbolsAnimationMask", options.sound, CSlots::Height()),
      options_(options) {}

void ExpandingSymbolsController::Update() {
    if (!params().isMoveExtSymbol)
        removeAll();
    // This tests the position set by the previous update, because the move comes after it. A cover
    // that passes the bottom edge now is therefore released one update later.
    removeIf([this](const Expansion& expansion) { return expansion.clip->y() > view().getSize().bottom(); });
    for (const auto& [reel, clip] : expansions_)
        if (const auto moved = shared().reelPosition.find(reel); moved != shared().reelPosition.end())
            clip->setY(moved->second);
}

int ExpandingSymbolsController::ProcessMessage(const Envelope& msg) {
    if (const int* slowing = msg.as(MessagesVO::REEL_ABOUT_TO_STOP)) {
        searchReel(*slowing);
    } else if (const int* stopped = msg.as(MessagesVO::REEL_STOPPED)) {
        onReelStopped(*stopped);
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        // A row found for a reel whose stop was never reported would otherwise open a cover in the
        // next spin.
        foundRows_.clear();
        // Not every kind of mover reports its position, and a cover that cannot ride away must not stay for good.
        removeIf([](const Expansion& expansion) { return !shared().reelPosition.contains(expansion.reel); });
    } else if (msg.is(MessagesVO::START_BONUS)) {
        foundRows_.clear();
    } else if (msg.is(MessagesVO::CREATING_ANIMATION)) {
        foundRows_.clear();
        dropCoveredWins();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION) || msg.is(MessagesVO::END_FREE_ROTATION)) {
        // The covers of the spin before belong to it: those of the last free spin would stand, looping, over the base
        // game's reels until its next spin.
        foundRows_.clear();
        removeAll();
    } else {
        // IS_LIVE is a question: the answer is 1 while at least one cover stands, else 0. The
        // messages handled in the branches above do not reach the base class.
        return msg.is(IS_LIVE) ? !expansions_.empty() : SymbolEffectController::ProcessMessage(msg);
    }
    return 1;
}

void ExpandingSymbolsController::dispose() {
    // The covers go first, while the base class still has what it needs to take them back.
    removeAll();
    SymbolEffectController::dispose();
}

void ExpandingSymbolsController::searchReel(int reel) {
    if (!ArrayUtils::contains(options_.reels, reel))
        return;
    const std::vector<int> window = CSlots::windowOf(serverInterface().GetWheel(), reel);
    // The order of the window decides, not that of the configured symbols: a window of 4, 9, 7
    // with symbols 7 and 9 gives row 1.
    const auto first =
        std::find_first_of(window.begin(), window.end(), options_.symbols.begin(), options_.symbols.end());
    if (first != window.end())
        foundRows_[reel] = static_cast<int>(first - window.begin());
}

void ExpandingSymbolsController::onReelStopped(int reel) {
    // The row is taken out before the other tests, so a reel that is refused here does not open on
    // a repeated stop message.
    if (const auto found = foundRows_.extract(reel); found && configWinCondition(reel) && !isReelVetoed(reel))
        expand(reel, found.mapped());
}

bool ExpandingSymbolsController::configWinCondition(int reel) const {
    if (!options_.showOnlyWhenThereIsWin)
        return true;
    const WinEntries& wins = serverInterface().GetWinPosition();
    // A win on the spin is not enough: at least one win entry must have a row above 0 on this very
    // reel. Which symbol won does not matter.
    return serverInterface().GetWin() > 0 &&
           std::any_of(wins.begin(), wins.end(), [reel](const WinEntry& win) { return win.rowOn(reel) > 0; });
}

void ExpandingSymbolsController::expand(int reel, int row) {
    // Art made for the row goes first: for the animation "Wild" and row 2 that is "Wild2", then
    // plain "Wild". Rows count from 0 here.
    Clip* clip = findSpareAsset(concat(options_.animation, row));
    if (!clip)
        clip = findSpareAsset(options_.animation);
    // Without a clip the reel is not recorded, so its wins stay on display and IS_LIVE does not
    // count it.
    if (!clip)
        return;
    clip->setPosition(view().reelsPositions().at(reel));
    expansions_.push_back({reel, layer().addChild(*clip)});
    playLooped(*clip);
    playSound(row);
}

/// A clip without a loop comes to rest on its last frame.
void ExpandingSymbolsController::playLooped(Clip& clip) {
    // The frames up to the label play once as an opening; after that the clip repeats from the
    // label to its last frame.
    if (clip.hasLabel(LOOP_LABEL))
        clip.playFromTo(1, LOOP_LABEL, this, [&clip] { clip.loop(LOOP_LABEL, clip.totalFrames()); });
    else
        clip.playOnce();
}

void ExpandingSymbolsController::dropCoveredWins() {
    if (!(serverInterface().GetWin() > 0))
        return;
    // Positions is indexed by reel, and 0 takes a reel out of the entry: with a cover on reel 1,
    // positions 2, 1, 3 become 2, 0, 3. The index test allows for entries shorter than the number
    // of reels.
    for (WinEntry& win : serverInterface().GetWinPosition())
        for (const Expansion& expansion : expansions_)
            if (hasIndex(win.Positions, expansion.reel))
                win.Positions[expansion.reel] = 0;
}

void ExpandingSymbolsController::removeIf(const std::function<bool(const Expansion&)>& isOver) {
    // The list is emptied first and the survivors are put back in their old order, so nothing is
    // erased from a vector while it is being walked.
    for (const Expansion& expansion : std::exchange(expansions_, {})) {
        if (isOver(expansion))
            release(*expansion.clip);
        else
            expansions_.push_back(expansion);
    }
}

void ExpandingSymbolsController::removeAll() {
    removeIf([](const Expansion&) { return true; });
}

} // namespace solvenna::engine

/*
 * Runs the show of one spin's wins, from reading the server's answer to giving the clips back.
 * start builds the lines and waits for their clips; onAnimationsReady then orders the containers,
 * lets expanding symbols go first and leads on to presentWins. That shows all wins at once or
 * walks them with cursor_, where each NextLine, sent by a clip, the close-up or stillTimer_,
 * brings the next step. After the first pass the lines go round again in their fast form.
 * firstPassOver_, goSignalSent_ and nextSpinStarted_ guard what must happen once or not at all
 * after a new spin.
 */
#include "engine/slot/win/winanimation/CWinAnimation.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/complexani/CParamsAniContainer.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/view/IReelsViewHolder.h"
#include "engine/slot/win/CSlotWinController.h"
#include "engine/slot/win/winani/CWinAniCreator.h"
#include "engine/slot/win/winani/CWinAniDefiner.h"
#include "engine/slot/win/winanimation/COverAnimation.h"
#include "engine/slot/win/winanimation/WinDisplaySounds.h"
#include "engine/slot/win/winlines/CWinLines.h"
#include "engine/slot/win/winlines/CWinLinesUnderLayout.h"
#include "engine/slot/win/winlines/CWinMaskLines.h"
#include "platform/core/Loop.h"
#include "platform/core/NumberText.h"
#include "platform/core/OwnedCallback.h"

namespace solvenna::engine {

namespace {

/// Anything less is rounding.
constexpr double SMALLEST_WIN = 0.001;

bool isJackpotWon() {
    return ArrayUtils::contains(slotServer().isWinJackpots(), 1);
}

bool hasSecondWinSet() {
    return !slotServer().GetPseudo().empty();
}

/// Something is waiting for these wins to be over, so they are shown together.
bool isHurried() {
    // A bonus id of 1 does not hurry the display; 2 and above do.
    return shared().IsFreeRotationActive || shared().IsAutoStart || toInt(slotServer().GetBonusId()) > 1 ||
           isJackpotWon();
}

CWinLineStats readWins(const IWheelsAccessor& wheels) {
    CSlotGameServerInterface& server = slotServer();
    CWinLineStats stats;
    stats.PushLines(server.GetWinPosition(), server.FeatureWinPosition);
    if (!shared().IsFreeRotating || gameParams().IsShowBonusWinInFreeSpins)
        stats.PushLines(server.GetBonusPosition());

    // This is a copy, so the spin's extra wild does not stay behind in the game's parameters. An
    // extra wild of 0 means that there is none.
    std::vector<int> wilds = gameParams().Wild;
    if (server.GetExtraWild() != 0)
        wilds.push_back(server.GetExtraWild());
    stats.Complete(wheels, wilds);
    return stats;
}

// Cells that no line asked for are null. An id counts once for each cell, however many lines share
// it there.
void countClips(const CWinLines& lines, ClipCounts& counts) {
    for (const auto& row : lines.mtx().Data)
        for (const Ref<CWinAniGroupStat>& cell : row)
            if (cell)
                for (const auto& [id, def] : cell->Ids)
                    CWinAniCreator::countClips(id, counts);
}

} // namespace

// A game that skips the main animation starts as if its first pass were over: lines show fast and
// without their own sounds, and the go signal leaves with the first of them.
CWinAnimation::CWinAnimation(ReelCells items, bool winShowFirstAll)
    : items_(std::move(items)),
      sounds_(make<WinDisplaySounds>(*this)),
      showFirstAll_(winShowFirstAll || gameParams().WinShowFirstAll),
      firstPassOver_(gameParams().SkipMainAnimation) {
    // This flag is shared by all displays, so a new one has to clear what the last one left.
    CSlotWinController::isAnimRemove() = false;
    setInputEnabled(false);
}

CWinAnimation::~CWinAnimation() = default;

void CWinAnimation::init() {
    if (const auto* reels = ModuleManager()->GetModule<IReelsViewHolder>()) {
        const Clip& reel = reels->GetView().reelClip(0);
        setScale(reel.scaleX(), reel.scaleY());
    }
    // One module that answers is enough to hold the display back; it then starts on START_INIT.
    if (SendMessageExclude(MessagesVO::IS_WIN_PAUSED) == 0)
        start();
}

int CWinAnimation::ProcessMessage(const Envelope& msg) {
    // After the next spin has begun the display no longer counts as live, though it may stay to
    // let extended symbols ride out.
    if (msg.is(IS_LIVE))
        return !nextSpinStarted_;

    if (msg.isAnyOf(DESTROY, CModule::DESTROY, MessagesVO::SHOW_LINES)) {
        RemoveSelf();
    } else if (msg.is(START_INIT)) {
        start();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        onSpinStart();
    } else if (msg.is(CWinAni::END_EXT)) {
        onExpansionEnd();
    } else if (const bool* shown = msg.as(VISIBLE)) {
        onVisibility(*shown);
    } else if (const ContainerLine* line = msg.as(SHOW_LINE_FROM_CONTAINER)) {
        // A cascade's display and the spin's may be alive together, and each shows only its own lines.
        if (!nextSpinStarted_ && ArrayUtils::contains(order_, line->container))
            showLine(*line->container, line->lineIndex);
    } else {
        return 0;
    }
    return 1;
}

void CWinAnimation::start() {
    // Both init and START_INIT lead here, and a second run would build the lines again over the
    // first.
    if (std::exchange(started_, true))
        return;
    applyAnimMask(*this);
    sounds().SetGroupVolume(CSoundsList::GROUP_ANIMATIONS, 1);
    buildLines();
    // The questions of the lines may have ended the display, and the pools are the game's.
    carryOn(this, [this] { loadClips(); });
}

void CWinAnimation::loadClips() {
    if (!shared().isWeb())
        countClips(*winLines_, shared().needLoadWinAnimation);
    // The call is made on the web too, where nothing was counted, because its callback is what
    // carries the display on.
    prepareClips(this, shared().needLoadWinAnimation, PoolSizing::Replace, [this] { onAnimationsReady(); });
}

void CWinAnimation::buildLines() {
    CSlotGameServerInterface& server = slotServer();
    const auto wheels = make<CWheelsAccessor>(server.GetWheel(), items_);
    const CWinLineStats stats = readWins(*wheels);
    // dispose tests winLines_ alone and then uses the layout and the mask as well, so both must
    // exist before the lines are set.
    maskLines_ = make<CWinMaskLines>(*this);
    layout_ = make<CWinLinesUnderLayout>(*this);
    CWinAniDefiner definer(*wheels, spinKind(), server.GetExtraWild(), server.GetExtraScatter(), stats);
    winLines_ = make<CWinLines>(this, stats, *wheels, definer, *make<CWinAniCreator>(*layout_, *wheels, updater()));
}

// The first match wins: a click-me bonus goes before a frozen stack, and that before free spins.
std::string_view CWinAnimation::spinKind() {
    if (const BonusGameVO* bonus = Generator::generateBonusGame(); bonus && bonus->Type == BonusGameTypes::CLICK_ME)
        return SpinKind::CLICK_ME;
    if (SendMessageExclude(FeatureQuestions::SHOWS_FROZEN_STACK) != 0)
        return SpinKind::SPECIAL;
    return SendMessageExclude(CExtraFreeRotationMessages::IS_LIVE) != 0 ? SpinKind::FREESPIN : SpinKind::NORMAL;
}

void CWinAnimation::onAnimationsReady() {
    winLines_->onAnimationLoaded();
    const bool hasScatterWin = winLines_->GetScatter().GetCount() > 0;
    // The scatter goes in front of the lines and is shown first, unless another module answers
    // that it takes the scatter over.
    if (hasScatterWin && SendMessageExclude(ExtendedSymbolMessages::ADD_SCATTER) == 0)
        order_.push_back(&winLines_->GetScatter());
    order_.push_back(&winLines_->GetLines());
    sounds_->chooseWinSound(hasScatterWin);
    // With no line in either container nothing would ever call NextLine, so the display hands on
    // at once.
    if (!firstLineFrom(0)) {
        endOwnPart();
        return;
    }

    if (gameParams().ShowLinesWhenAllWinAniIsShowing)
        SendMessageExclude(MessagesVO::SHOW_WIN_LINES);
    isExpanding = updater().SendUpdaterMessage(CWinAni::IS_EXT) > 0;
    if (isExpanding)
        playExpandingAnimations();
    else
        startShowing(showFirstAll_);
}

void CWinAnimation::playExpandingAnimations() {
    SendMessageExclude(MessagesVO::SHOW_LINE_IDX, 0);
    updater().SendUpdaterMessage(CWinAni::PLAY_EXT);
    WinDisplaySounds::playExpansionSounds();
    // If none of the expanding animations will report its end, END_EXT cannot come, and the lines
    // would wait for it without this.
    if (updater().SendUpdaterMessage(CWinAni::WILL_END_EXT) == 0)
        skipWait("the end of an expanding animation", this, [this] { onExpansionEnd(); });
}

void CWinAnimation::onExpansionEnd() {
    // Several reports may arrive, and the first one starts the lines. After the next spin has
    // begun even that one is ignored.
    if (!nextSpinStarted_ && !std::exchange(expansionEnded_, true))
        startShowing(gameParams().WinShowFirstAll);
}

void CWinAnimation::startShowing(bool hilightsFirst) {
    WinDisplaySounds::raiseWinVolume();
    showWinnings();
    // Showing the win may have ended the display, and its lines change the slot's symbols.
    carryOn(this, [this, hilightsFirst] { showWins(hilightsFirst); });
}

void CWinAnimation::showWins(bool hilightsFirst) {
    if (hilightsFirst) {
        markAllLines(true);
        stillTimer_.replace(callLater(this, STILL_TIME, [this] { presentWins(); }));
    } else {
        presentWins();
    }
}

void CWinAnimation::showWinnings() {
    // A jackpot shows the whole win without asking whether the winnings are paused. Otherwise a
    // pause or a second set of wins holds the sum back.
    if (isJackpotWon())
        SendMessageExclude(SlotStatsMessages::SHOW_EXTRA_WININGS, slotServer().GetWin());
    else if (SendMessageExclude(MessagesVO::IS_SHOW_WININGS_PAUSED) == 0 && !hasSecondWinSet())
        SendMessageExclude(SlotStatsMessages::SHOW_WININGS);
}

void CWinAnimation::presentWins() {
    // When hurried, a second set of wins replaces this one straight away. A game with intros that
    // is not hurried shows all wins together once, and NextLine then goes over to single lines.
    const bool together = isHurried() || gameParams().WinShowOneTimeInSpin;
    if (together && hasSecondWinSet()) {
        SendMessageExclude(CSlotWinController::CREATE_NEW_WIN_LINES);
    } else if (together || gameParams().hasInroWinAnis) {
        showAllAtOnce(!together);
        sounds_->playWinSound();
    } else {
        stepLine();
    }
}

void CWinAnimation::showAllAtOnce(bool withIntro) {
    // VISIBLE can arrive before the clips are ready, when there may be no lines to show yet.
    if (order_.empty())
        return;
    // The flag has to be set before the animations show, since a clip chooses its starting section
    // at that moment.
    if (withIntro)
        winLines_->GetLines().setIntroShow(true);
    winLines_->GetScatter().ShowAllAnis();
    winLines_->GetLines().ShowAllAnis();
    markAllLines(false);
    paceWithoutClips();
}

/// The frames shown ahead of the wins announce the lines first and mask them last; the frames of wins shown all at
/// once come the other way round.
void CWinAnimation::markAllLines(bool framesFirst) {
    const auto announce = [this] {
        if (gameParams().ShowLinesWhenAllWinAniIsShowing)
            SendMessageExclude(MessagesVO::SHOW_WIN_LINES);
    };
    const auto mask = [this] { maskLines_->ShowAllLines({&winLines_->GetScatter(), &winLines_->GetLines()}); };
    framesFirst ? announce() : mask();
    winLines_->GetLines().ShowAllHilights();
    winLines_->GetScatter().ShowAllHilights();
    framesFirst ? mask() : announce();
}

/// When nothing that plays will ask for the next line, a timer does.
void CWinAnimation::paceWithoutClips() {
    // A timer left from the line before would cut this one short. Call this after the animations
    // are shown, as willSignal speaks for those that are playing.
    stillTimer_.cancel();
    if (!winLines_->GetLines().willSignal() && !winLines_->GetScatter().willSignal())
        stillTimer_ = callLater(this, STILL_TIME, [this] { NextLine(); });
}

void CWinAnimation::NextLine() {
    // Extended symbols that ride out with their reels may still report here.
    if (nextSpinStarted_)
        return;
    if (gameParams().WinShowOneTimeInSpin && !gameParams().isCascading())
        SendMessageExclude(END_ANIMATION);
    // A receiver of the end may have ended the display.
    carryOn(this, [this] { goToNextLine(); });
}

void CWinAnimation::goToNextLine() {
    if (gameParams().hasInroWinAnis)
        winLines_->GetLines().setIntroShow(false);

    // A hurried or cascading display is done after one showing. The others first give way to a
    // waiting bonus, and step on only if there is none.
    if (isHurried() || gameParams().isCascading())
        endOwnPart();
    else if (!startPendingBonus())
        stepLine();
}

void CWinAnimation::stepLine() {
    // endFirstPass sets this flag when a second set of wins waits. The first line is shown once
    // more in that same step, and the next call turns to the new lines here.
    if (CSlotWinController::isAnimRemove()) {
        SendMessageExclude(CSlotWinController::CREATE_NEW_WIN_LINES);
        return;
    }
    // A hidden display stops stepping; onVisibility takes it up again.
    if (!visible())
        return;

    const std::optional<Cursor> previous = cursor_;
    // With one scatter line and three others the cursor goes (0,0), (1,0), (1,1), (1,2), then
    // finds nothing more. That ends the first pass, and it starts over at (0,0).
    if (cursor_ && cursor_->line + 1 < at(order_, cursor_->container, "the wins")->GetCount())
        ++cursor_->line;
    else
        cursor_ = firstLineFrom(cursor_ ? cursor_->container + 1 : 0);
    // Without a previous line this is the very first step, and no pass can have ended.
    if (previous && !cursor_) {
        endFirstPass();
        cursor_ = firstLineFrom(0);
    }
    if (!cursor_) {
        endOwnPart();
        return;
    }

    // Set before the message leaves, because the handler in ProcessMessage shows the line, and
    // playLineSound reads the flag there. A single line that comes round again counts as unchanged
    // and gives no tick.
    lineChanged_ = *cursor_ != previous.value_or(Cursor{});
    SendMessageToAll(SHOW_LINE_FROM_CONTAINER, {at(order_, cursor_->container, "the wins"), cursor_->line});
    if (firstPassOver_ && goSignalSent_ && lineChanged_)
        sounds_->playLineTick();
    else if (firstPassOver_)
        sendGoSignalOnce();
}

// Passes over empty containers. A start beyond the last one gives nothing, which is how stepLine
// notices the end of a round.
std::optional<CWinAnimation::Cursor> CWinAnimation::firstLineFrom(int container) const {
    for (; container < countOf(order_); ++container)
        if (at(order_, container, "the wins")->GetCount() > 0)
            return Cursor{container, 0};
    return std::nullopt;
}

void CWinAnimation::endFirstPass() {
    if (std::exchange(firstPassOver_, true))
        return;
    setStateAnimations(CParamsAniContainer::WIN);
    // A second set is turned to only after a real win: 0.0005 is too little, 0.01 is enough.
    if (slotServer().GetWin() > SMALLEST_WIN && hasSecondWinSet())
        CSlotWinController::isAnimRemove() = true;
    SendMessageExclude(END_ANIMATION);
}

void CWinAnimation::showLine(CWinLinesContainer& container, int index) {
    CWinLine& line = container.line(index);
    // The sound comes before the close-up is offered. The offer marks the big symbol as shown, and
    // wasZoomed would then mute the very line that is being zoomed.
    if (!firstPassOver_)
        playLineSound(line);

    winLines_->HideAll();
    if (gameParams().HideAnim)
        winLines_->ResetAll();
    if (!firstPassOver_ && !shared().IsRotating)
        setStateAnimations(CParamsAniContainer::WIN_POS_ENUM);
    SendMessageExclude(MessagesVO::SHOW_LINE_IDX, line.GetWinLineStat().Line);
    // Fast show has to be set before ShowLine, because a clip picks its section when it becomes
    // visible.
    if (firstPassOver_ || shared().IsFreeRotating || shared().IsAutoStart)
        container.setFastShow(true);

    // Asking may already start a close-up, so the question comes last, after the tests for a 3D
    // game and the first pass.
    const bool zoomed =
        gameParams().Is3DSlot && !firstPassOver_ && SendMessageExclude(COverAnimation::SHOW_ANIMATION, &line) != 0;
    // The scatter's line plays its animations even while its symbol is zoomed.
    if (zoomed && &container != &winLines_->GetScatter()) {
        line.ShowHilights();
        // The close-up will ask for the next line itself, and an older timer would ask too early.
        stillTimer_.cancel();
    } else {
        container.ShowLine(index);
        paceWithoutClips();
        if (!gameParams().Is3DSlot)
            SendMessageExclude(LINE_START_SHOW, &line);
    }
    maskLines_->ShowLine(container, index);
}

void CWinAnimation::playLineSound(const CWinLine& line) {
    // A big symbol sounds only with its close-up.
    const bool muted = gameParams().Is3DSlot && wasZoomed(line);
    // A muted line passes an empty list and still makes the call, so that the answer tells whether
    // anything sounds; if nothing does, a tick marks the change of line.
    const bool sounding = sounds_->playLineSound(muted ? std::vector<std::string>{} : line.GetSoundsNames());
    if (!sounding && muted && lineChanged_)
        sounds_->playLineTick();
}

bool CWinAnimation::wasZoomed(const CWinLine& line) {
    if (line.getWinAnis().empty())
        return false;
    const IWinAni& last = *line.getWinAnis().back();
    const int symbol = winLines_->WheelsAccessor().GetSymbol(last.slotId(), last.GetPos());
    std::vector<bool> flags;
    // Without an overlay to answer, the flags stay empty and the index test below says no.
    SendMessageExclude(COverAnimation::GET_SYMBOLS_FLAGS, &flags);
    return hasIndex(flags, symbol) && flags[static_cast<std::size_t>(symbol)];
}

bool CWinAnimation::startPendingBonus() {
    // The bonus does not wait for a full round: the first NextLine that finds bonus positions ends
    // the display.
    if (slotServer().GetBonusPosition().empty())
        return false;
    sendGoSignalOnce();
    RemoveSelf();
    return true;
}

void CWinAnimation::endOwnPart() {
    if (!gameParams().isCascading())
        sendGoSignalOnce();
    else if (shared().IsRotating)
        SendMessageExclude(END_ANIMATION);
    else
        SendMessageExclude(BonusGameHolderMessages::START);
}

void CWinAnimation::sendGoSignalOnce() {
    // The flag changes before the message goes out, so a receiver that leads back here cannot send
    // it twice.
    if (!std::exchange(goSignalSent_, true))
        SendMessageExclude(BonusGameHolderMessages::START);
}

void CWinAnimation::onVisibility(bool visible) {
    setVisible(visible);
    if (!visible)
        return;
    // A display that is shown again does not repeat its line but steps to the next, while a
    // one-time or jackpot display shows all its wins anew.
    if (gameParams().WinShowOneTimeInSpin || isJackpotWon())
        showAllAtOnce(false);
    else
        stepLine();
}

void CWinAnimation::onSpinStart() {
    // Set first, so that late calls of NextLine and late ends of expansions find the display
    // closed.
    nextSpinStarted_ = true;
    stillTimer_.cancel();
    sounds_->onSpinStart();
    sounds_->scope().close();
    // The display outlives the start of the spin only when it has expanding symbols and the game
    // moves them with the reels.
    if (!isExpanding || !gameParams().isMoveExtSymbol) {
        RemoveSelf();
        return;
    }
    // The extended symbols ride out of the window on their reels, and nothing else stays.
    updater().SendUpdaterMessage(CWinAni::REMOVE_EXT);
    winLines_->GetLines().HideAllHilights();
    winLines_->GetScatter().HideAllHilights();
}

void CWinAnimation::dispose() {
    sounds_->scope().close();
    sounds().SetGroupVolume(CSoundsList::GROUP_ANIMATIONS, 0);
    sounds().StopGroup(CSoundsList::GROUP_ANIMATIONS);

    updater().dispose();
    // A display that ends before start has built no lines, layout or mask.
    if (winLines_) {
        winLines_->Remove();
        layout_->Remove();
        maskLines_->Remove();
    }
    // While the reels turn, the state of the animations is left as it is.
    if (!shared().IsRotating)
        setStateAnimations(CParamsAniContainer::IDLE);
    // The exchange empties the shared list before the loop runs, so the next display counts its
    // clips from zero, while the loop works on the old list.
    for (const auto& [name, count] : std::exchange(shared().needLoadWinAnimation, {}))
        unloadAssets(name);
    setMask(nullptr);

    SendMessageExclude(SlotReelsMessages::SHOW_ALL_SYMBOLS);
    SendMessageExclude(REMOVING);
    CModule::dispose();
}

} // namespace solvenna::engine

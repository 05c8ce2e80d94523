/*
 * Runs a prize board from its opening to the pay-out. The figures of a reply are kept in
 * `params_`, from which both the status bar and the pop-up read. A fresh game starts in `onInit`
 * and takes input from `onOpened` on, while `Restore` hands the saved document to `resume`. An
 * answered pick arrives in `winTypeReaction`, and `onFinished` leads to the pop-up. The status bar
 * exists only once `onInitContainer` has run, so it must not be updated earlier.
 */
#include "engine/games/bonus/prizeboard/PrizeBoardGame.h"

#include "engine/core/components/WinTexts.h"
#include "engine/games/blocks/BonusOutro.h"
#include "engine/games/bonus/prizeboard/BonusContainer.h"
#include "engine/games/bonus/prizeboard/StatusBar.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine {

using namespace prizeboard;

namespace {

// Not a kind of prize: it leads `updateStatusBar` to the branch that rewrites all three figures.
constexpr int NO_WIN_TYPE = 0;

} // namespace

void BonusParams::parseParams(const Value& data) {
    // Each figure falls back to its present value: a reply with just a `countStep` of 3 leaves
    // coins of 40 at 40.
    countStep = data["countStep"].integerOr(countStep);
    coinsMultiplier = data["coinsMultiplier"].integerOr(coinsMultiplier);
    coins = data.numberAt("coins", coins);
}

PrizeBoardGame::PrizeBoardGame(Clip& scene, std::string name)
    : PickBoardGame(scene, DELAY_SHOW_POPUP), name_(std::move(name)) {}

PrizeBoardGame::~PrizeBoardGame() = default;

std::vector<std::string> PrizeBoardGame::bonusSounds() const {
    std::vector<std::string> names{SOUND_BACKGROUND, introSound(), SOUND_OUTRO};
    // These give names such as "bonus_win_picks". `suffixOf` turns an unknown kind into coins, so
    // the names that `playWinSound` builds are all in this list.
    for (const int winType : {WIN_TYPE_COINS, WIN_TYPE_PICKS, WIN_TYPE_MULTIPLIER, WIN_TYPE_JACKPOT})
        names.push_back(SOUND_WIN + suffixOf(winType));
    return names;
}

void PrizeBoardGame::onInit() {
    logLine(name_ + " Bonus onInit");
    initBase();
    scene().gotoAndStop(1);
    requestOpening();
    // `onOpened` takes the preloader off again.
    host().addPreloader();
}

void PrizeBoardGame::Restore(const Value& document) {
    logLine(name_ + " Bonus Restore");
    resume(document, scene().totalFrames());
}

void PrizeBoardGame::initBase() {
    outro_ = addPart<BonusOutro>(*this, scene().child<Container>("mcPopupOutro"), OutroStyle{.sound = SOUND_OUTRO});
    outro_->onCollect = {this, [this] {
                             outro_->submitWin();
                             setHudPartsShown(true);
                         }};
    PickBoardGame::initBase();
}

void PrizeBoardGame::onOpened() {
    host().removePreloader();
    playBoardIntro(1);
    playMusicThenLoop(introSound(), SOUND_BACKGROUND);
    scene().setInputEnabled(true);
}

void PrizeBoardGame::onInitContainer() {
    statusBar_ = make<StatusBar>(scene().child<Container>("mcContainer.mcStatusBar"));
    // Puts the figures of `params_` in place of the bar's own defaults, 5 picks and x1.
    updateStatusBar(NO_WIN_TYPE);
    const auto maker = [this](Clip& clip, int index) { return makeTarget(clip, index); };
    setBoard(make<BonusContainer>(scene(), serverInterface().GetCurrentBet()), maker);
}

void PrizeBoardGame::winTypeReaction(std::optional<int> winType) {
    playWinSound(winType);
    updateStatusBar(winType.value_or(NO_WIN_TYPE));
}

void PrizeBoardGame::playWinSound(std::optional<int> winType) {
    if (winType)
        playMusic(SOUND_WIN + suffixOf(*winType));
}

void PrizeBoardGame::updateStatusBar(int winType) {
    // The picks are written for every kind, as the count may change with any reply, but they boom
    // only when picks were won.
    statusBar_->setPicks(params_.countStep, winType == WIN_TYPE_PICKS);
    if (winType == WIN_TYPE_COINS || winType == WIN_TYPE_JACKPOT)
        statusBar_->setWin(params_.coins);
    else if (winType == WIN_TYPE_MULTIPLIER)
        statusBar_->setMultiplier(params_.coinsMultiplier);
    else if (winType != WIN_TYPE_PICKS)
        statusBar_->initValues(params_.countStep, params_.coinsMultiplier, params_.coins);
}

std::string PrizeBoardGame::betText(double bet) const {
    return MoneyFormatter::trimZeros(MoneyFormatter::getShort(bet));
}

void PrizeBoardGame::showPopup() {
    outro_->show();
    Container& popup = outro_->popup();
    const auto write = [&](std::string_view field, std::string text) {
        // The art may leave out any of the three fields written this way.
        if (popup.find<TextField>(field) != nullptr)
            bitmapText(popup, field).setText(std::move(text));
    };
    write("txtCoins", concat(params_.coins));
    write("txtMultiplier", concat(params_.coinsMultiplier));
    write("txtBet", betText(serverInterface().GetCurrentBet()));
    totalWin_ = addPart<SimpleWinText>(bitmapText(popup, "txtTotalWin"), IWinText::FULL_TYPE);
    totalWin_->update(win);
}

void PrizeBoardGame::update() {
    // There is no counter until `showPopup` has made it.
    if (totalWin_)
        totalWin_->Update();
}

} // namespace solvenna::engine

/*
 * Runs two pick games over one base that turns the bonus symbols of a five by three window into
 * clickable items. A click goes from the item to the game's own pick, which sends the item's
 * number to the server. The answer sets the win and the balance, and writes amounts on the items.
 * When it reports finish, the end of a caption leads on to the exit, directly or by way of further
 * reveals. The exit submits the stored win and balance, so it belongs after an answer.
 */
#include "engine/games/bonus/onreel/OnReelPickGame.h"

#include "engine/Tweens.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

// The base and its items keep references to these looks, so the looks must outlive them. Klenmar
// takes the defaults: no enable label, the amount's run from "text" to "end", and a later caption
// may replace an earlier one.
const ReelSymbolLook KLENMAR{};
const ReelSymbolLook TUVESSLE{
    .enableLabel = "enable", .captionFrom = "result", .captionStop = "collect", .firstCaptionOnly = true};

// The server keys its entries by item number, so item 3 is read from "id3". A number without an
// entry is told by exists() on what comes back.
Value entryOf(const Value& result, int number) {
    return result[concat("id", number)];
}

} // namespace

OnReelPickGame::OnReelPickGame(Clip& scene, const ReelSymbolLook& look) : BonusGame(scene), look_(look) {}

std::string OnReelPickGame::captionOf(double value) {
    return MoneyFormatter::getFull(value);
}

// With an empty itemChild the cell's clip is itself the item; otherwise the item is the child of
// that name inside the cell.
void OnReelPickGame::buildItems(const std::vector<int>& window, const std::string& itemChild) {
    const auto cellClip = [this](const ReelCell& cell) -> Clip& {
        return scene().child<Clip>(concat("mcReel", cell.reel, ".mcCell", cell.row));
    };
    // The board is five reels of three whatever the slot's own window: what a longer list holds past it is no item.
    std::vector<int> board = window;
    // The min keeps resize from growing a short list: 20 entries are cut to 15, while 12 stay 12
    // and are not padded with zeros.
    board.resize(std::min(board.size(), static_cast<std::size_t>(COUNT_REELS * COUNT_CELLS)));
    items_.build(
        cellsHolding(board, COUNT_CELLS, ID_SYMBOL, MAX_ITEMS), allCells(COUNT_REELS, COUNT_CELLS),
        [&](const ReelCell& cell, int number) -> ReelSymbol& {
            Clip& clip = itemChild.empty() ? cellClip(cell) : cellClip(cell).child<Clip>(itemChild);
            auto& item = addPart<ReelSymbol>(clip, number, look_);
            // The item knows nothing of the game; it hands back its number, and the virtual pick
            // of the game decides what follows.
            item.onPick = {this, [this](int picked) { pick(picked); }};
            return item;
        },
        [&](const ReelCell& cell) { cellClip(cell).removeFromParent(); });
    items_.hideSymbolsUnder([this](const SlotReelsMessages::HiddenCell& hidden) {
        host().sendMessageExclude(SlotReelsMessages::HIDE_ALONE_SYMBOL, hidden);
    });
    showScene();
}

void OnReelPickGame::exit() {
    // The flag is set and tested in one step, so a second end of a caption or sound cannot submit
    // the win again.
    if (std::exchange(exited_, true))
        return;
    host().sendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
    host().SubmitWinScoreEndExit(balance, win, 0s);
    host().sendMessageExclude(SlotReelsMessages::SHOW_SYMBOLS);
}

// Klenmar

KlenmarBonus2::KlenmarBonus2(Clip& scene) : OnReelPickGame(scene, KLENMAR) {}

void KlenmarBonus2::build() {
    blockClick_ = false;
    buildItems(serverInterface().GetWheel(), "");
}

void KlenmarBonus2::onInit() {
    build();
    playMusicThenLoop("intro", "bonusbg");
}

// Resumes from the saved level. Its "next" becomes the step of the coming request, and the items
// must be built before the saved amounts can be written on them.
void KlenmarBonus2::Restore(const Value& document) {
    const Value level = document["bonus"]["restore"]["data"]["level"];
    step = level["next"].integer();
    build();
    playMusic("bonusbg", true);
    const Value result = level["result"];
    items().forEach([&](ReelSymbol& item) {
        const Value entry = entryOf(result, item.id());
        // The caption also disarms the item and marks it as captioned, so its way in cannot make
        // it clickable later. The empty callback keeps an old pick from leading anywhere.
        if (entry.exists())
            item.setCaption(captionOf(entry.numberAt("value", 0)), {}, false);
    });
    host().sendMessageExclude(SlotStatsMessages::SHOW_EXTRA_WININGS, result.numberAt("sum", 0));
}

void KlenmarBonus2::pick(int number) {
    // One flag for all the items: while an answer is awaited, a click on any of them does nothing.
    if (std::exchange(blockClick_, true))
        return;
    picked_ = number;
    items().item(number).disableButtonMode();
    host().GetBonusData(number, step, this, [this](const Value& answer) { onAnswer(answer); });
}

// Without finish, the amount is written and the flag is released for another pick. With finish,
// the flag stays set, input is shut and the end of the picked item's run starts the reveal.
void KlenmarBonus2::onAnswer(const Value& answer) {
    win = answer.numberAt("win", 0);
    balance = answer.numberAt("balance", NOT_A_NUMBER);
    const Value level = answer["data"]["level"];
    step = level["next"].integer();
    // Kept in a member because reveal reads it only after the caption's run, when the answer
    // itself is gone.
    result_ = level["result"];
    const double value = entryOf(result_, picked_).numberAt("value", 0);
    ReelSymbol& picked = items().item(picked_);
    if (result_["finish"].integer() == 1) {
        scene().setInputEnabled(false);
        picked.setCaption(
            captionOf(value), [this] { reveal(); }, false);
        items().forEach([](ReelSymbol& item) { item.disableButtonMode(); });
    } else {
        picked.setCaption(captionOf(value), {}, false);
        blockClick_ = false;
    }
    playEffect("win");
    // The HUD gets the amount of this pick, while win holds the answer's own figure for the exit.
    host().sendMessageExclude(SlotStatsMessages::SHOW_EXTRA_WININGS, value);
}

void KlenmarBonus2::reveal() {
    bool any = false;
    items().forEach([&](ReelSymbol& item) {
        const Value entry = entryOf(result_, item.id());
        // Only an entry whose "selected" is 0 is revealed; one that lacks the member counts as
        // picked. If id2 and id4 carry 0, these two turn grey and each of their runs calls outro.
        if (!entry.exists() || entry["selected"].integerOr(1) != 0)
            return;
        item.setCaption(
            captionOf(entry.numberAt("value", 0)), [this] { outro(); }, true);
        any = true;
    });
    // With nothing left to reveal, no reveal would lead to the outro.
    if (!any)
        outro();
}

void KlenmarBonus2::outro() {
    stopMusic();
    // A new outro stops the one before without its end, so the exit follows the last. One that cannot play ends at
    // once.
    host().SoundPlayInGroup2(CSoundsList::GROUP_BG, "outro", this, [this] { exit(); });
}

// Tuvessle

TuvessleBonus2::TuvessleBonus2(Clip& scene) : OnReelPickGame(scene, TUVESSLE) {}

void TuvessleBonus2::onInit() {
    std::vector<int> window = serverInterface().GetWheel();
    // After a cascade, the last step's window replaces the first one, so the items are laid by the
    // symbols that the cascade ended with. A last step without a window leaves the first in use.
    const std::vector<CascadeStep>& cascade = serverInterface().GetRecursionWin();
    if (!cascade.empty() && !cascade.back().wheels.empty())
        window = cascade.back().wheels;
    buildItems(window, "mcAnimation");
    playMusicThenLoop("intro", "bonusbg");
}

void TuvessleBonus2::pick(int number) {
    // Shuts the whole scene until the answer is in. Only an answer without finish opens it again.
    scene().setInputEnabled(false);
    // This game's server takes every pick as its first step.
    host().GetBonusData(number, 0, this, [this](const Value& answer) { onAnswer(answer); });
}

void TuvessleBonus2::onAnswer(const Value& answer) {
    win = answer.numberAt("win", 0);
    balance = answer.numberAt("balance", NOT_A_NUMBER);
    stopMusic();
    playEffect("win");
    const Value result = answer["data"]["level"]["result"];
    const bool finish = result["finish"].integer() == 1;
    bool captionedNow = false;
    items().forEach([&](ReelSymbol& item) {
        const Value entry = entryOf(result, item.id());
        if (!entry.exists())
            return;
        const std::string caption = captionOf(entry.numberAt("value", 0));
        // Unpicked entries are passed over until the finish and then shown in grey. They carry no
        // callback, so they do not hold back the exit.
        if (entry["selected"].integerOr(1) == 0) {
            if (finish)
                item.setCaption(caption, {}, true);
            return;
        }
        // The answer may name items that were captioned earlier. They are skipped here, because
        // their ignored caption would also drop the callback that leads to the exit.
        if (item.isCaptioned())
            return;
        captionedNow = captionedNow || finish;
        item.setCaption(caption, finish ? Callback([this] { exitLater(); }) : Callback(), false);
    });
    if (!finish)
        return scene().setInputEnabled(true);
    host().sendMessageExclude(SlotStatsMessages::SHOW_EXTRA_WININGS, win);
    // No new caption would lead to the exit.
    if (!captionedNow)
        exitLater();
}

void TuvessleBonus2::exitLater() {
    // Each caption that ends restarts the delay. With ends at 0 s, 0.2 s and 0.5 s, the exit comes
    // at 1.5 s.
    pendingExit_.cancel();
    pendingExit_ = delayedCall(this, DELAY_SHOW_RESULTS, [this] { exit(); });
}

} // namespace solvenna::engine

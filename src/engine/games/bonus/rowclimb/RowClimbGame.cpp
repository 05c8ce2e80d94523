/*
 * Plays the climb as a loop: a pick goes out through `sendRequest`, `responseRecieved` reveals it,
 * and `showOther` reveals the rest of the row, then opens the next row or ends the game. The
 * server's `next` drives it all through `step`, from which both the live row and the number of the
 * played row follow. A restored game draws its past rows and joins the same loop. The board must
 * be made before a row is drawn or a total shown.
 */
#include "engine/games/bonus/rowclimb/RowClimbGame.h"

#include "engine/Tweens.h"
#include "platform/core/NumberText.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view ITEM_PREFIX = "id";

} // namespace

std::vector<RowItem> RowClimbGame::itemsOf(const Value& entries) {
    std::vector<RowItem> items;
    // The column comes from the key and not from the entry. With "id1", "id2" and "id4" the loop
    // ends at "id3", and column 4 is not read.
    for (int column = 1; entries[concat(ITEM_PREFIX, column)].exists(); ++column) {
        const Value entry = entries[concat(ITEM_PREFIX, column)];
        items.push_back({.column = column,
                         .value = entry.numberAt("value", 0),
                         .type = entry["type"].integer(),
                         .selected = entry["selected"].integerOr(0) != 0});
    }
    return items;
}

// The rules are held by reference, also by the targets through `rules_.text`, so they must outlive
// the game.
RowClimbGame::RowClimbGame(Clip& scene, const RowClimbRules& rules) : BonusGame(scene), rules_(rules) {}

RowReply RowClimbGame::read(const Value& data) const {
    const Value level = data["level"];
    return {.next = level["next"].integer(),
            .items = itemsOf(level["result"]),
            .history = level["history"],
            .total = data["win"].numberAt("money", 0)};
}

void RowClimbGame::initBase() {
    showScene();
    host().SoundSetGroupVolume(CSoundsList::GROUP_BG, BACKGROUND_VOLUME);
    setHudPartsShown(false);
}

void RowClimbGame::onInit() {
    initBase();
    // Set before the "init" frame comes, as `onInitContainer` opens the row that `step` gives.
    step = rules_.firstStep;
    totalWin_ = 0;
    scene().gotoAndPlay(1);
    scene().onFrame("init", this, [this] { onInitContainer(); });
    scene().onLastFrame(this, [this] { scene().stop(); });
    playMusicThenLoop("intro", "bonusbg");
}

void RowClimbGame::Restore(const Value& document) {
    const RowReply saved = read(document["bonus"]["restore"]["data"]);
    // Must come before `onInitContainer`, which opens the live row from it.
    step = saved.next;
    initBase();
    scene().gotoAndStop(scene().totalFrames());
    onInitContainer();
    // The live row's index equals the played row's number: with `firstStep` 0 and `next` 2, row
    // index 2 is live, and index 1 is drawn as number 2. Where nothing was played, the index is -1
    // and `drawRow` returns.
    drawRow(liveRow() - 1, saved.items, playedRowNumber());
    // "level1" is row index 0, and the first missing level ends the loop.
    for (int number = 1; saved.history.has(concat("level", number)); ++number)
        drawRow(number - 1, itemsOf(saved.history[concat("level", number)]), number);
    totalWin_ = saved.total;
    showTotal(false);
    playMusic("bonusbg", true);
}

void RowClimbGame::onInitContainer() {
    auto& container = scene().child<Container>("mcContainer");
    outro_ = addPart<BonusOutro>(*this, container.child<Container>("popupOutro"), OutroStyle{.sound = ""});
    outro_->onCollect = {this, [this] {
                             outro_->submitWin();
                             setHudPartsShown(true);
                         }};
    board_ = addPart<Board>(container, RowLayout{.rows = COUNT_ROWS, .columns = COUNT_TARGETS});
    board_->onPick = {this, [this](int column) { sendRequest(column); }};
    // Runs before `open`, whose armed targets go back to their first frame; after it, the live row
    // would look unavailable too.
    board_->forEachClip([](Clip& clip, int /*row*/) {
        if (clip.hasLabel("unavailable"))
            clip.gotoAndStop("unavailable");
    });
    board_->open(liveRow(), rules_.text);
    setUpTotal(container);
}

void RowClimbGame::setUpTotal(Container& container) {
    totalWinCounter_ = addPart<SimpleWinText>(bitmapText(container, TOTAL), IWinText::FULL_TYPE);
}

void RowClimbGame::drawRow(int row, const std::vector<RowItem>& items, int rowNumber) {
    if (!board_->hasRow(row))
        return;
    for (const RowItem& item : items) {
        RowTarget* target = board_->keep(row, item.column, rules_.text);
        if (target == nullptr)
            continue;
        // The selected item replays its pick without a callback, so a restore does not set off
        // `showOther`.
        if (item.selected)
            target->showResult(item.value, rowNumber, item.type, {});
        else
            target->setResult(item.value, rowNumber);
    }
}

void RowClimbGame::showTotal(bool counted) {
    // A game whose `setUpTotal` makes no counter gets the plain number instead, if the art has the
    // field.
    if (totalWinCounter_) {
        if (counted)
            totalWinCounter_->update(totalWin_);
        else
            totalWinCounter_->set(totalWin_);
        return;
    }
    auto& container = scene().child<Container>("mcContainer");
    if (container.find<TextField>(TOTAL) != nullptr)
        bitmapText(container, TOTAL).setText(MoneyFormatter::getPlain(totalWin_));
}

void RowClimbGame::sendRequest(int column) {
    // Input stays off until `showOther` has opened the next row, so that no second pick goes out
    // for the same step.
    scene().setInputEnabled(false);
    selectedId_ = column;
    host().GetBonusData(column, step, this, [this](const Value& answer) { responseRecieved(answer); });
}

void RowClimbGame::responseRecieved(const Value& answer) {
    response_ = answer;
    reply_ = read(answer["data"]);
    // Moves on before the reveal, because `playedRowNumber` reads the new step: with `firstStep`
    // 0, the first pick's `next` of 1 gives row number 1.
    step = reply_.next;
    const auto picked = std::ranges::find(reply_.items, selectedId_, &RowItem::column);
    const RowItem item = picked != reply_.items.end() ? *picked : RowItem{.column = selectedId_};
    // `showOther` runs at the end of the reveal, or at once where there is no target to play it.
    if (RowTarget* target = board_->liveAt(selectedId_))
        target->showResult(item.value, playedRowNumber(), item.type, [this] { showOther(); });
    else
        showOther();
    if (won(item)) {
        totalWin_ += item.value;
        showTotal(true);
        playEffect("win");
    } else {
        delayedCall(this, DELAY_PLAY_LOSE_SOUND, [this] { playEffect("lose"); });
    }
}

void RowClimbGame::showOther() {
    RowItem picked{.column = selectedId_};
    for (const RowItem& item : reply_.items) {
        if (item.column == selectedId_) {
            picked = item;
            continue;
        }
        // The board still holds the played row as live, although `step` has already moved past it.
        if (RowTarget* target = board_->liveAt(item.column))
            target->setResult(item.value, playedRowNumber());
    }
    // After a win on the fourth row the live index is 4, which the board lacks, so the game ends
    // as it does after a loss.
    if (won(picked) && board_->hasRow(liveRow())) {
        board_->open(liveRow(), rules_.text);
        scene().setInputEnabled(true);
        return;
    }
    board_->close();
    finish();
}

void RowClimbGame::finish() {
    // The pay-out is the reply's own `win`, not the sum kept in `totalWin_`.
    win = response_.numberAt("win", 0);
    balance = response_.numberAt("balance", NOT_A_NUMBER);
    // Stopped before the outro starts, as the outro plays through the same music calls.
    stopMusic();
    playMusic("outro");
    delayedCall(this, DELAY_SHOW_POPUP, [this] { showPopup(); });
}

void RowClimbGame::showPopup() {
    Container& popup = outro_->popup();
    showCoins(popup);
    outro_->show();
    popupWinCounter_ = addPart<SimpleWinText>(bitmapText(popup, TOTAL), IWinText::FULL_TYPE);
    popupWinCounter_->update(win);
}

void RowClimbGame::update() {
    // Either counter may be absent: the first depends on `setUpTotal`, the second is made with the
    // pop-up.
    if (totalWinCounter_)
        totalWinCounter_->Update();
    if (popupWinCounter_)
        popupWinCounter_->Update();
}

} // namespace solvenna::engine

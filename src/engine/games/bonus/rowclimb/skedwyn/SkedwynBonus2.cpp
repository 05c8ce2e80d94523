/*
 * Runs a climb in which the server decides each step and this side shows it. A pick goes out as a
 * request, the reply is kept in reply_, and the jewels' animations call back into the reveal of
 * the row, the opening of the next one and proceed, which chooses between the pop-up, the crystal
 * and another pick. Those later steps read reply_ again, so it must stay unchanged until they have
 * run. Input is off from a request until a step that waits for the player turns it on. A resumed
 * game builds the same board without the intro and redraws the climbed rows.
 */
#include "engine/games/bonus/rowclimb/skedwyn/SkedwynBonus2.h"

#include "engine/Tweens.h"
#include "engine/games/blocks/BonusSymbolRow.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

// Options of a request. CRYSTAL has the same number as a pick of the first column, which goes out
// as 0 + 1; in the reply, a level above "levels" marks the crystal.
constexpr int OPENING = 0;
constexpr int CRYSTAL = 1;

// A type without a sound gives an empty name, and gotResponse then plays nothing.
std::string soundOf(int winType) {
    switch (winType) {
    case skedwyn::bonus2::Target::TYPE_WIN: return "bonus_win";
    case skedwyn::bonus2::Target::TYPE_ALL_WIN: return "bonus_win_all";
    case skedwyn::bonus2::Target::TYPE_MULTIPLIER: return "bonus_win_multiplier";
    case skedwyn::bonus2::Target::TYPE_LOSE: return "bonus_collect";
    default: return {};
    }
}

// Columns count from 0 and the server's ids from 1, so column 2 reads "id3".
Value entryOf(const Value& items, int column) {
    return items[concat("id", column + 1)];
}

} // namespace

std::vector<std::string> SkedwynBonus2::bonusSounds() const {
    return {"bonus_intro", "bonus_ambient", "bonus_win",   "bonus_win_multiplier", "bonus_win_all",  "bonus_collect",
            "bonus_click", "bonus_over",    "bonus_popup", "bonus_crystal",        "bonus_preintro", "bonus_wild"};
}

// The scene stays hidden until the opening reply, whose handler makes it visible and starts the
// intro.
void SkedwynBonus2::onInit() {
    showScene();
    setHudPartsShown(false);
    scene().gotoAndStop(1);
    scene().setVisible(false);
    sendRequest(OPENING);
}

void SkedwynBonus2::sendRequest(int options) {
    scene().setInputEnabled(false);
    host().GetBonusData(options, step, this, [this](const Value& reply) {
        // The board is built only after the opening reply, so an empty rows_ marks that reply.
        // Restore builds the board before it sends anything, and its replies therefore go straight
        // to gotResponse.
        const bool opening = !rows_;
        reply_ = reply;
        if (opening) {
            scene().setVisible(true);
            skedwyn::showBonusSymbolRow(scene(), BONUS_SYMBOL_ID);
            playMusicThenLoop("bonus_preintro", "bonus_ambient");
            playIntro(
                scene(), {"intro", "init", "stop"}, [this] { buildBoard(); }, [this] { showBoard(); });
        } else {
            gotResponse();
        }
        ++step;
    });
}

void SkedwynBonus2::buildBoard() {
    auto& container = scene().child<Clip>("mcContainer");
    container_ = container;
    container.gotoAndStop("init");
    container.setInputEnabled(false);
    for (const char* still : {"mcTotalWin", "mcCrystal", "mcCrystalWin"})
        if (DisplayObject* part = container.find(still))
            part->setInputEnabled(false);
    bitmapText(container, "mcTotalWin.txtTotalWin").setText("");
    if (auto* boom = container.find<Clip>("mcTotalWin.mcBoom")) {
        boom->gotoAndStop(1);
        boom->setVisible(false);
    }
    if (DisplayObject* crystalWin = container.find("mcCrystalWin"))
        crystalWin->setVisible(false);
    if (DisplayObject* layout = container.find("mcArtLayout"))
        layout->setInputEnabled(false);
    // Jewels are numbered from 0 here, which lets a target's number serve as the picked column.
    rows_ = addPart<Board>(container.child<Container>("mcJewels"),
                           RowLayout{.rows = COUNT_ROWS, .columns = COUNT_TARGETS, .firstColumn = 0});
    rows_->onPick = {this, [this](int column) { pick(column); }};
    rows_->forEachClip([](Clip& clip, int /*row*/) { clip.gotoAndStop(clip.totalFrames()); });
    rows_->open(0);
    bitmapText(container, "mcCrystal.mcJackpot.txtJackpot").setText(DEFAULT_JACKPOT_VALUE);
    rowIndex_ = 0;
    coins_ = 0;
}

void SkedwynBonus2::showBoard() {
    scene().setInputEnabled(true);
    auto& container = scene().child<Clip>("mcContainer");
    // The scene takes input again, yet the container inside it stays shut until its entrance has
    // played, so that no jewel can be picked early.
    container.playFromTo("init", "stop", this, [&container] { container.setInputEnabled(true); });
    listenForOver();
    scene().child<DisplayObject>("mcPopup").setVisible(false);
}

void SkedwynBonus2::listenForOver() {
    // One capturing listener on the scene serves whichever row is open, so a row opened later
    // needs none of its own.
    scene().on(
        PickTarget::EVENT_OVER, this, [this] { playSound("bonus_over"); }, EventPhase::Capture);
}

void SkedwynBonus2::pick(int column) {
    // Stored before the request, because the reply is matched to its jewel through picked_.
    picked_ = column;
    sendRequest(column + 1);
    playSound("bonus_click");
}

void SkedwynBonus2::showTotal() {
    bitmapText(board(), "mcTotalWin.txtTotalWin").setText(MoneyFormatter::getPlain(coins_));
}

void SkedwynBonus2::gotResponse() {
    const Value data = reply_["data"];
    const int level = data["level"].integer();
    // The level counts from 1 and names the row to climb next: level 3 gives rowIndex_ 2.
    rowIndex_ = level - 1;
    // If "levels" is 5, level 5 makes proceed ask for the crystal, and a reply at level 6 is taken
    // as the crystal's own, with no picked jewel to show.
    if (level > data["levels"].integer())
        return crystalWon();
    const Value entry = entryOf(data["items"], picked_);
    const double value = entry.numberAt("value", 0);
    const int type = entry["type"].integer();
    // A reply without coins keeps the total reached so far.
    coins_ = data.numberAt("coins", coins_);
    // A win of the whole row leaves the total's text alone here; explode writes it at the blast.
    if (type == Target::TYPE_ALL_WIN) {
        winAll(picked_);
    } else if (Target* target = rows_->liveAt(picked_)) {
        target->showResult(
            value, type, [this, type] { revealOthers(type); }, false);
        showTotal();
    } else {
        // No live jewel means no animation to call back, so the round goes on at once instead of
        // stalling.
        showTotal();
        revealOthers(type);
    }
    if (const std::string sound = soundOf(type); !sound.empty())
        playSound(sound);
}

// Runs at the end of the picked jewel's animation. The others get an empty callback, since nothing
// waits for them: the next row opens as soon as their runs have started.
void SkedwynBonus2::revealOthers(int pickedType) {
    const Value items = reply_["data"]["items"];
    for (const Ref<Target>& target : rows_->live())
        if (target->number() != picked_) {
            const Value entry = entryOf(items, target->number());
            target->showResult(entry.numberAt("value", 0), entry["type"].integer(), {}, true);
        }
    openNextRow(pickedType);
    proceed();
}

// Row indexes run from 0 to 3. A rowIndex_ of 4 lies past the top row and closes the board, just
// as a collect does.
void SkedwynBonus2::openNextRow(int pickedType) {
    if (pickedType != Target::TYPE_LOSE && rowIndex_ < COUNT_ROWS)
        rows_->open(rowIndex_);
    else
        rows_->close();
}

// The live jewels all play the run of a picked one, but only number 0 carries the callback, so
// explode runs once for the row and not once per jewel.
void SkedwynBonus2::winAll(int column) {
    const Value items = reply_["data"]["items"];
    for (const Ref<Target>& target : rows_->live()) {
        const Value entry = entryOf(items, target->number());
        Callback carry = target->number() == 0 ? Callback([this, column] { explode(column); }) : Callback();
        target->showResult(entry.numberAt("value", 0), entry["type"].integer(), carry, false);
    }
    // A row without its first jewel would never explode.
    if (!rows_->liveAt(0))
        explode(column);
}

// Adds up the plain wins alone; the win-all's own entry is left out. Items of 10, 20 and 30 beside
// a win-all give 60, which fills the picked jewel's blank prize at the blast.
void SkedwynBonus2::explode(int column) {
    double sum = 0;
    for (const auto& [key, entry] : reply_["data"]["items"].members())
        if (entry["type"].integer() == Target::TYPE_WIN)
            sum += entry.numberAt("value", 0);
    // The picked jewel is looked up among the live ones, so this step has to run before the next
    // row opens.
    const auto boom = [this, column, sum] {
        showTotal();
        if (auto* flash = board().find<Clip>("mcTotalWin.mcBoom")) {
            flash->setVisible(true);
            flash->playOnce(this, [flash] { flash->setVisible(false); });
        }
        if (Target* target = rows_->liveAt(column))
            target->setResult(sum, Target::TYPE_ALL_WIN, true);
    };
    const auto after = [this] {
        openNextRow(Target::TYPE_ALL_WIN);
        proceed();
    };
    // The clip names count columns from 0, unlike the ids of the items.
    const Ref<Clip> explosion = host().getRes(concat("bonusBoom_", column));
    if (!explosion) {
        // Without its clip the explosion has nothing to wait for.
        logLine(concat("not waiting for the missing explosion bonusBoom_", column));
        boom();
        return after();
    }
    auto& jewels = board().child<Container>("mcJewels");
    if (Target* target = rows_->liveAt(column))
        explosion->setPosition(target->clip().position());
    jewels.addChild(explosion);
    playSound("bonus_wild");
    explosion->gotoAndPlay(1);
    explosion->onFrame("boom", this, boom);
    // The climb moves on only when the explosion has played out and left the board.
    explosion->onLastFrame(this, [explosion, after] {
        explosion->stop();
        explosion->removeFromParent();
        after();
    });
}

// coins_ changes at once, but the total on the board follows when the crystal's win has played.
// Then proceed reads the same reply to see whether the bonus is finished.
void SkedwynBonus2::crystalWon() {
    bitmapText(board(), "mcCrystal.mcJackpot.txtJackpot").setText(DEFAULT_JACKPOT_VALUE);
    coins_ = reply_["data"].numberAt("coins", coins_);
    board().child<DisplayObject>("mcCrystal").setVisible(false);
    auto& crystalWin = board().child<Clip>("mcCrystalWin");
    crystalWin.setVisible(true);
    playSound("bonus_crystal");
    crystalWin.playOnce(this, [this, &crystalWin] {
        crystalWin.stop();
        crystalWin.removeFromParent();
        showTotal();
        proceed();
    });
}

// The order of the tests matters: a finished bonus goes to the pop-up even if its level equals
// "levels", so no crystal is asked for after the end. Input comes back here only in the last case,
// when a pick is due.
void SkedwynBonus2::proceed() {
    const Value data = reply_["data"];
    if (data["finishBonus"].integer() == 1) {
        // The win and the balance stand at the root of the reply, beside "data" and not inside it.
        win = reply_.numberAt("win", 0);
        balance = reply_.numberAt("balance", NOT_A_NUMBER);
        delayedCall(this, DELAY_SHOW_POPUP, [this] { showPopup(); });
        return;
    }
    if (data["level"].integer() == data["levels"].integer())
        return sendRequest(CRYSTAL);
    scene().setInputEnabled(true);
}

void SkedwynBonus2::showPopup() {
    auto& popup = scene().child<Container>("mcPopup");
    popup.setVisible(true);
    // Fields that the pop-up's art lacks are skipped.
    const auto write = [&](std::string_view field, std::string text) {
        if (popup.find<TextField>(field) != nullptr)
            bitmapText(popup, field).setText(std::move(text));
    };
    write("txtTotalWin", MoneyFormatter::getPlain(win));
    write("txtCoins", reply_["data"]["coins"].text());
    write("txtBet", MoneyFormatter::getShort(serverInterface().GetCurrentBet()));
    auto& collect = popup.child<DisplayObject>("btnCollect");
    // One press pays; the button takes no more.
    collect.onClick(this, [this, &collect] {
        collect.off(this);
        collect.setInputEnabled(false);
        setHudPartsShown(true);
        host().SubmitWinScoreEndExit(balance, win, 0s);
    });
    // Input is still off from the last request; without this the collect button could not be
    // pressed.
    scene().setInputEnabled(true);
    stopMusic();
    playSound("bonus_popup");
}

// Draws a climbed row of a resumed game in two passes. The first learns whether the selected jewel
// was a win-all and sums the plain wins, since those entries may come after the one being drawn.
// In the second the selected jewel plays its result and the others jump to their end. With wins of
// 10 and 20 beside a selected win-all, that jewel shows 30.
void SkedwynBonus2::drawRow(int row, const Value& items) {
    if (!rows_->hasRow(row) || !items.exists())
        return;
    bool wild = false;
    double wildSum = 0;
    for (const auto& [key, entry] : items.members()) {
        wild = wild || (entry["selected"].integer() == 1 && entry["type"].integer() == Target::TYPE_ALL_WIN);
        if (entry["type"].integer() == Target::TYPE_WIN)
            wildSum += entry.numberAt("value", 0);
    }
    // The ids are read in order from 1, and the first gap ends the row.
    for (int number = 1; items.has(concat("id", number)); ++number) {
        const Value entry = items[concat("id", number)];
        Target* target = rows_->keep(row, number - 1);
        if (target == nullptr)
            continue;
        const int type = entry["type"].integer();
        if (entry["selected"].integer() == 1)
            target->showResult(wild ? wildSum : entry.numberAt("value", 0), type, {}, false, wild);
        else
            target->setResult(entry.numberAt("value", 0), type, wild);
    }
}

void SkedwynBonus2::Restore(const Value& document) {
    reply_ = document["bonus"]["restore"];
    showScene();
    setHudPartsShown(false);
    step = serverInterface().lastStep;
    skipIntro(scene(), "stop");
    // buildBoard sets rowIndex_ and coins_ to 0 and opens row 0, so the saved state has to go in
    // after it.
    buildBoard();
    scene().child<DisplayObject>("mcPopup").setVisible(false);
    const Value data = reply_["data"];
    const int level = data["level"].integer();
    rowIndex_ = level - 1;
    auto& container = scene().child<Clip>("mcContainer");
    // showBoard does not run here, so the container is put on its last frame and opened for input
    // directly.
    container.gotoAndStop(container.totalFrames());
    container.setInputEnabled(true);
    rows_->close();
    rows_->forEachClip([](Clip& clip, int /*row*/) { clip.gotoAndStop(clip.totalFrames()); });
    // Only a row of the board can take picks; past the top row the crystal is next.
    rows_->open(rowIndex_);
    // The items belong to the row played last, one below the open row: at level 3 they fill row 1
    // while row 2 waits for a pick. At level 1 the index is -1, and drawRow relies on hasRow to
    // refuse it.
    drawRow(level - 2, data["items"]);
    // History keys count from 1, so "level1" fills row 0.
    for (int number = 1; data["history"].has(concat("level", number)); ++number)
        drawRow(number - 1, data["history"][concat("level", number)]);
    coins_ = data.numberAt("coins", 0);
    // A total of 0 leaves the field blank, as on a new board.
    bitmapText(container, "mcTotalWin.txtTotalWin").setText(coins_ != 0 ? MoneyFormatter::getPlain(coins_) : "");
    listenForOver();
    scene().setInputEnabled(true);
    // The rows are already climbed, so the crystal is asked for without a pick. This has to follow
    // the enabling of input, because sendRequest turns it off again.
    if (level == data["levels"].integer())
        sendRequest(CRYSTAL);
    playMusic("bonus_ambient", true);
}

} // namespace solvenna::engine

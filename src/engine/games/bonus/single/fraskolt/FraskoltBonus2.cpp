/*
 * Plays rounds of picks on one board, with a decision between rounds. A fresh game goes through
 * the intro, the appearing items and a short delay before input opens, while a resumed one
 * rebuilds the opened items and goes straight to the prompt or the decision. Each pick blocks the
 * board and sends a request, and its reply either unblocks the board or, after the third pick,
 * offers the two decision buttons. Collecting leads to the final popup and the exit, and picking
 * another round resets the pick count and the step. The pick count, the count of further rounds
 * and the step must agree, because a resumed game derives the first two from the saved step and
 * picks.
 */
#include "engine/games/bonus/single/fraskolt/FraskoltBonus2.h"

#include "engine/games/blocks/OptionalArt.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

#include <algorithm>
#include <utility>

namespace solvenna::engine {

namespace {

constexpr std::string_view OPTIONAL_ART[] = {"r_con"};
constexpr OptionalArt ART{OPTIONAL_ART};

// These ids share one numbering with the intro's start button, 0, and the item buttons, 1 to 12,
// so they stay outside that range.
enum Press { BTN_GET = 21, BTN_SET = 22, BTN_NEXT = 30 };
// START_DELAY serves twice, first for the sound of the appearing items and then for the pause
// before the prompt.
enum UpdateFunc { START_DELAY = 0, BUTTON_FADE = 2, TABLE_WATCH = 3 };

constexpr int PICK_3_FRAME = 2;
constexpr int PICK_OR_COLLECT_FRAME = 21;
constexpr int FINISH_POPUP_SHOWN = 22;
constexpr int OPENED_FRAME = 11;
constexpr int FRAMES_BEFORE_PROMPT = 10;
constexpr int FADE_FRAMES = 10;
constexpr double FADE_STEP = 0.1;
constexpr double MUSIC_VOLUME = 0.5;
constexpr Seconds TIME_WIN_TICKING = 2s;
constexpr Seconds DELAY_COUNT_UP = 0.3s;
constexpr Seconds DELAY_EXIT = 0.5s;

const ColorMatrixFilter SPENT_GREY{
    {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0}};

} // namespace

std::string FraskoltBonus2::itemValueText(double value) {
    std::string text = NumberAnimation::TruncToString2(value, true);
    // From 1 on the fraction is cut, not rounded. A text without a point stays whole, because find
    // then gives npos.
    if (value >= 1)
        text = text.substr(0, text.find('.'));
    return text;
}

int FraskoltBonus2::greyedOnRestore(int step, int picks) {
    // Step 1 means no pick has been made in the current round, so every earlier pick is in a
    // finished one.
    if (step == 1)
        return picks;
    // An unfinished round keeps its own picks bright: of 5 picks the first 3 are grey.
    if (picks % PICKS_PER_ROUND != 0)
        return picks - picks % PICKS_PER_ROUND;
    // A full round still waiting for its decision stays bright too: 6 picks give 3 grey and 3
    // picks give none. The maximum keeps 0 picks from giving -3.
    return std::max(0, picks - PICKS_PER_ROUND);
}

std::vector<std::string> FraskoltBonus2::bonusSounds() const {
    return {"bonus_ambient", "bonus_pick", "ButtonClick", "bonusIntro", "bonusOutro", "addMushroom"};
}

Clip& FraskoltBonus2::board() const {
    return scene().child<Clip>("contain");
}

Clip& FraskoltBonus2::item(int number) const {
    return board().child<Clip>(concat("item1_", number, "_mc"));
}

DisplayObject& FraskoltBonus2::button(int number) const {
    return board().child(concat("item1_", number, "_btn"));
}

Clip& FraskoltBonus2::table() const {
    return board().child<Clip>("table");
}

// Shared by a new and a resumed game. A fresh board stays blocked until onItemsShown opens it; a
// resumed one is open unless Restore then finds a pending decision.
void FraskoltBonus2::setUpBoard(bool fresh) {
    showScene();
    for (const auto& [name, id] : {std::pair{"Btn_get", BTN_GET}, {"Btn_set", BTN_SET}}) {
        DisplayObject& decision = board().child(name);
        host().SetOnPressFunc(decision, id, [this, id](int /*id*/) { id == BTN_GET ? collect() : pickAnother(); });
        decision.setAlpha(0);
        decision.setVisible(false);
    }
    // There is one marker for each further round, so with four rounds they run from 1 to 3.
    for (int marker = 1; marker < allNumberOfGame; ++marker)
        board().child(concat("metka", marker)).setVisible(true);
    board().child("Btn_block").setHandCursor(false);
    setBlocked(fresh);
    showBonusWin(0);
    for (int number = 1; number <= COUNT_ITEMS; ++number)
        setUpItem(number);
    Clip& appearance = board().child<Clip>("animMashrooms");
    appearance.gotoAndStop(1);
    appearance.setVisible(true);
    table().gotoAndStop(1);
    watchTable();
}

void FraskoltBonus2::setUpItem(int number) {
    DisplayObject& pickButton = button(number);
    host().SetOnPressFunc(pickButton, number, [this](int id) { pick(id); });
    pickButton.setVisible(true);
    item(number).gotoAndStop(1);
    Clip& highlight = board().child<Clip>(concat("r_over_", number));
    // The reference is stored before the clip leaves the board, so the clip outlives its removal
    // and the two handlers below can go on adding and removing it.
    highlights_.push_back(highlight);
    board().removeChild(highlight);
    // The highlight appears over the board while the pointer is on the button; taking input
    // itself, it could draw the pointer away and cause a roll-out.
    highlight.setInputEnabled(false);
    pickButton.onRollOver(this, [this, &highlight] { board().addChild(highlight); });
    pickButton.onRollOut(this, [this, &highlight] { board().removeChild(highlight); });
}

// Halts the table's messages at whichever frame label contains "stop". It stays registered for the
// whole game, and onCollected turns it off through watchingTable_ so that the final popup can play
// to its end.
void FraskoltBonus2::watchTable() {
    host().SetUpdateFunc(TABLE_WATCH, [this](int /*id*/) {
        Clip& messages = table();
        if (watchingTable_ && solvenna::contains(messages.currentFrameLabel(), "stop")) {
            messages.stop();
            messages.setInputEnabled(false);
        }
    });
}

void FraskoltBonus2::onInit() {
    step = 1;
    openAccount();
    setUpBoard(true);
    host().SoundSetGroupVolume(CSoundsList::GROUP_BG, MUSIC_VOLUME);
    playMusic("bonusIntro");
    // The board becomes visible at the press of the start button, but takes input only once the
    // items have appeared in onIntroEnd.
    board().setAlpha(0);
    board().setInputEnabled(false);
    for (int number = 1; number <= COUNT_ITEMS; ++number)
        item(number).setVisible(false);
    playIntro();
}

void FraskoltBonus2::playIntro() {
    Clip& intro = scene().child<Clip>("shirm");
    intro.gotoAndPlay(1);
    // The intro waits at "state1" for the start button, then plays on to "state2", where
    // onIntroEnd removes it.
    intro.onFrame("state1", this, [this, &intro] {
        intro.stop();
        host().SetOnPressFunc(intro.child("ButtonStart"), 0, [this, &intro](int /*id*/) {
            // The intro plays on from the first press; a second one would end it twice.
            if (std::exchange(introStarted_, true))
                return;
            host().SoundPlayInGroup2(CSoundsList::GROUP_HUD, "ButtonClick", [this] {
                stopMusic();
                playMusic("bonus_ambient", true);
            });
            board().setAlpha(1);
            intro.play();
            intro.onFrame("state2", this, [this] { onIntroEnd(); });
        });
    });
}

void FraskoltBonus2::onIntroEnd() {
    Clip& intro = scene().child<Clip>("shirm");
    intro.stop();
    scene().removeChild(intro);
    Clip& appearance = board().child<Clip>("animMashrooms");
    host().SetUpdateFunc(START_DELAY, [this, &appearance](int /*id*/) {
        if (solvenna::contains(appearance.currentFrameLabel(), "addMushroom") && appearance.isPlaying())
            host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "addMushroom");
    });
    // The separate appearance clip stands in for the real items, which stay hidden until it
    // finishes and are then shown all at once.
    appearance.playFromTo(2, appearance.totalFrames(), this, [this, &appearance] {
        appearance.setVisible(false);
        for (int number = 1; number <= COUNT_ITEMS; ++number)
            item(number).setVisible(true);
        board().setInputEnabled(true);
        onItemsShown();
    });
}

void FraskoltBonus2::onItemsShown() {
    frameCounter_ = 0;
    host().SetUpdateFunc(START_DELAY, [this](int /*id*/) {
        // The first nine calls only count; the tenth removes this function, shows the prompt and
        // opens the board. The counter is shared with the button fade, so the two must not run
        // together.
        if (++frameCounter_ < FRAMES_BEFORE_PROMPT)
            return;
        host().ResetUpdateFunc(START_DELAY);
        table().gotoAndPlay(PICK_3_FRAME);
        setBlocked(false);
    });
}

void FraskoltBonus2::setBlocked(bool blocked) {
    board().child("Btn_block").setVisible(blocked);
}

void FraskoltBonus2::pick(int number) {
    // Picks past the third are dropped here, before a request is sent or the step moves.
    if (picksInRound_ >= PICKS_PER_ROUND)
        return;
    ++picksInRound_;
    item(number).playFromTo(2, item(number).totalFrames());
    button(number).setVisible(false);
    lastPicked_ = number;
    opened_.push_back(number);
    setBlocked(true);
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "bonus_pick");
    // The request carries the step before the increment, so the picks of a round go out as steps
    // 1, 2 and 3, and the decision follows as step 4.
    host().GetBonusData(number, step++, this, [this](const Value& answer) { onPicked(answer); });
}

/// Until a reply carries them, the exit has the account's balance and nothing won.
void FraskoltBonus2::openAccount() {
    balance = serverInterface().GetBalance();
    win = 0;
}

/// A reply that leaves them out changes neither.
void FraskoltBonus2::keepAccount(const Value& answer) {
    balance = answer.numberAt("balance", balance);
    win = answer.numberAt("win", win);
}

/// A resumed board, or one that starts a round, shows a bare "0" for nothing won.
void FraskoltBonus2::showBonusWin(double sum) {
    bitmapText(board(), "win_txt").setText(sum > 0 ? host().NumberToCurrency(sum) : "0");
}

void FraskoltBonus2::onPicked(const Value& answer) {
    setBlocked(false);
    keepAccount(answer);
    const Value data = answer["data"];
    if (data["sum"].exists())
        bitmapText(board(), "win_txt").setText(host().NumberToCurrency(data.numberAt("sum", 0)));
    // Without the container there is no field for the value, so the reply ends here, before a
    // decision could be offered.
    if (ART.find<Container>(item(lastPicked_), "r_con") == nullptr) {
        logLine("CONTAINER ERROR");
        return;
    }
    showValue(lastPicked_, itemValueText(data.numberAt("item", 0)));
    if (picksInRound_ < PICKS_PER_ROUND)
        return;
    offerDecision(host().currency() + itemValueText(data.numberAt("item", 0)));
    // Made at the third pick of each round; onCollected uses the latest one to count up to the
    // win.
    countUp_ = &addPart<NumberAnimation>(bitmapText(table(), "winText.cur_win"), TIME_WIN_TICKING, host().currency());
    // With furtherRounds_ at 3 this was the fourth round, as 3 + 1 reaches allNumberOfGame. The
    // buttons that offerDecision has just begun to fade in are taken away again and the win is
    // collected without a press.
    if (furtherRounds_ + 1 < allNumberOfGame)
        return;
    for (const char* name : {"Btn_get", "Btn_set"})
        board().child(name).setVisible(false);
    host().ResetUpdateFunc(BUTTON_FADE);
    sendCollect();
}

void FraskoltBonus2::showValue(int number, const std::string& text) {
    BitmapTextField& field = bitmapText(item(number), "r_con.tf_txt");
    field.setText(text);
    // The keys of this map double as the list of opened items, which pickAnother goes through to
    // grey the values.
    valueTexts_[number] = field;
}

void FraskoltBonus2::offerDecision(const std::string& winText) {
    setBlocked(true);
    table().gotoAndStop(PICK_OR_COLLECT_FRAME);
    bitmapText(table(), "winText.cur_win").setText(winText);
    fadeButtons(true);
}

// Ten steps of 0.1 lead from one end to the other. The last call sets exactly 1 or 0, so rounding
// in the sums leaves no remainder. Fading out does not hide the buttons; exit does that.
void FraskoltBonus2::fadeButtons(bool in) {
    frameCounter_ = 0;
    for (const char* name : {"Btn_get", "Btn_set"})
        if (in)
            board().child(name).setVisible(true);
    host().SetUpdateFunc(BUTTON_FADE, [this, in](int /*id*/) {
        const bool last = ++frameCounter_ >= FADE_FRAMES;
        for (const char* name : {"Btn_get", "Btn_set"}) {
            DisplayObject& decision = board().child(name);
            decision.setAlpha(last ? (in ? 1 : 0) : decision.alpha() + (in ? FADE_STEP : -FADE_STEP));
        }
        if (last)
            host().ResetUpdateFunc(BUTTON_FADE);
    });
}

/// Faded out, the buttons would still take a press.
void FraskoltBonus2::hideDecision() {
    // A fade-in may still be running after a quick press, and it would raise the alpha again.
    host().ResetUpdateFunc(BUTTON_FADE);
    for (const char* name : {"Btn_get", "Btn_set"}) {
        board().child(name).setAlpha(0);
        board().child(name).setVisible(false);
    }
}

void FraskoltBonus2::collect() {
    setBlocked(true);
    // Dropping the handler keeps a second press from sending another collect request.
    host().ResetOnPressFunc(BTN_GET);
    hideDecision();
    step = 1;
    sendCollect();
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "ButtonClick");
}

// Reached from the button, from the reply that ends the last round and from a resumed last round.
// It sends the fixed decision step rather than the running one, which collect has already reset.
void FraskoltBonus2::sendCollect() {
    lastPicked_ = PARAM_COLLECT;
    host().GetBonusData(PARAM_COLLECT, STEP_COLLECT_OR_PICK_ANOTHER, this,
                        [this](const Value& answer) { onCollected(answer); });
}

// Closes the round before the server answers: the opened values turn grey and the counts start
// over. The board stays blocked until onAnotherRound, so no pick can overtake this request.
void FraskoltBonus2::pickAnother() {
    setBlocked(true);
    for (const auto& [number, text] : valueTexts_)
        greyValue(number);
    hideDecision();
    picksInRound_ = 0;
    step = 1;
    lastPicked_ = PARAM_PICK_ANOTHER;
    host().GetBonusData(PARAM_PICK_ANOTHER, STEP_COLLECT_OR_PICK_ANOTHER, this,
                        [this](const Value&) { onAnotherRound(); });
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "ButtonClick");
}

void FraskoltBonus2::greyValue(int number) {
    item(number).child("r_con").setFilters({SPENT_GREY});
}

void FraskoltBonus2::onAnotherRound() {
    table().gotoAndStop(1);
    setBlocked(false);
    frameCounter_ = 0;
    showBonusWin(0);
    // The count must rise before hideMarker reads it: the first further round hides marker 4 - 1 =
    // 3, the next ones 2 and 1. Without the increment it would ask for marker 4, which setUpBoard
    // does not use.
    ++furtherRounds_;
    hideMarker();
}

void FraskoltBonus2::hideMarker() {
    board().child(concat("metka", allNumberOfGame - furtherRounds_)).setVisible(false);
}

void FraskoltBonus2::onCollected(const Value& answer) {
    stopMusic();
    playMusic("bonusOutro");
    // Cleared before the popup plays, or a "stop" label on its way could halt it and switch off
    // the table's input.
    watchingTable_ = false;
    table().gotoAndPlay(FINISH_POPUP_SHOWN);
    table().playTo(table().totalFrames(), this, [this] { table().setInputEnabled(true); });
    keepAccount(answer);
    // There is no count-up when the game was resumed at a decision and collected without a further
    // pick.
    if (countUp_ != nullptr)
        host().RunInTime(this, DELAY_COUNT_UP, [this] { countUp_->setValue(0, win); });
    host().SetOnPressFunc(table().child("Btn_next"), BTN_NEXT, [this](int /*id*/) { exit(); });
    fadeButtons(false);
}

void FraskoltBonus2::exit() {
    stopMusic();
    host().SubmitWinScoreEndExit(balance, win, DELAY_EXIT);
    for (const char* name : {"Btn_get", "Btn_set"})
        board().child(name).setVisible(false);
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "ButtonClick");
}

// Rebuilds the board from the saved reply without the intro. With no saved data it only logs and
// leaves the board as it is.
void FraskoltBonus2::Restore(const Value& document) {
    const Value restore = document["bonus"]["restore"];
    if (!restore.exists()) {
        logLine("data empty");
        return;
    }
    setUpBoard(false);
    stopMusic();
    playMusic("bonus_ambient", true);
    Clip& intro = scene().child<Clip>("shirm");
    intro.gotoAndStop(1);
    intro.setVisible(false);

    step = document["bonus"]["version"].integer();
    // The defaults must come first, since keepAccount falls back on the present balance and win.
    openAccount();
    keepAccount(restore);
    // The saved step is that of the next request, so step 3 means two picks are made.
    picksInRound_ = step - 1;
    const Value data = restore["data"];
    const std::vector<int> selected = data["selected"].integers();
    for (const int number : selected) {
        if (number < 1 || number > COUNT_ITEMS)
            continue;
        item(number).gotoAndStop(OPENED_FRAME);
        // Items count from 1 but the saved values are keyed from 0, so item 12 reads key "11".
        showValue(number, itemValueText(data["items"].numberAt(concat(number - 1), 0)));
        button(number).setVisible(false);
        opened_.push_back(number);
    }
    const int greyed = greyedOnRestore(step, static_cast<int>(selected.size()));
    // Grey goes to the first picks in the saved order. Numbers skipped above as out of range have
    // no value field, hence the check.
    for (int index = 0; index < greyed; ++index)
        if (valueTexts_.contains(selected[index]))
            greyValue(selected[index]);
    furtherRounds_ = static_cast<int>(selected.size()) / PICKS_PER_ROUND;
    bitmapText(table(), "winText.cur_win");
    showBonusWin(data.numberAt("sum", 0));

    // Step 4 is the decision: (4 - 1) % 3 is 0. Step 1 would pass the same test, but there the
    // round has not begun.
    const bool atDecision = step != 1 && (step - 1) % PICKS_PER_ROUND == 0;
    if (atDecision) {
        picksInRound_ = 0;
        // The division has counted the round still being decided as over. Six picks give 2, but
        // only one further round has started, so 1 remains.
        --furtherRounds_;
        offerDecision(host().currency() + data["sum"].text());
    } else {
        table().gotoAndPlay(PICK_3_FRAME);
    }
    // Hides the same markers, in the same order, as hideMarker would have during play: 3 first,
    // then 2, then 1.
    for (int round = 0; round < furtherRounds_; ++round)
        board().child(concat("metka", allNumberOfGame - 1 - round)).setVisible(false);
    // Twelve picks give 4 - 1 = 3 further rounds. The last round offers no choice, so it is
    // collected at once, as in onPicked.
    if (atDecision && furtherRounds_ + 1 >= allNumberOfGame) {
        for (const char* name : {"Btn_get", "Btn_set"})
            board().child(name).setVisible(false);
        host().ResetUpdateFunc(BUTTON_FADE);
        sendCollect();
    }
}

} // namespace solvenna::engine

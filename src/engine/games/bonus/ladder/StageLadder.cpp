/*
 * Runs a ladder game from its set-up to its outro. Setting up shows the stage and makes its items;
 * a click asks the server, and the reply stores the answer, updates the total and starts the
 * reveals. When they are over, the game either climbs, which makes new items to pick from, or
 * shows the outro. `step` moves on as soon as the answer comes but `stage_` only on the climb, so
 * the hooks in between still see the stage that was picked on.
 */
#include "engine/games/bonus/ladder/StageLadder.h"

#include "engine/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view STAGE_LABEL = "stage";
constexpr std::string_view RESET_LABEL = "reset";

} // namespace

std::string plainLadderTotal(double total) {
    return NumberAnimation::TruncToString2(total, true);
}

std::string moneyLadderTotal(double total) {
    return MoneyFormatter::getFull(total);
}

StageLadder::StageLadder(Clip& scene, const LadderRules& rules) : BonusGame(scene), rules_(rules) {}

void StageLadder::onInit() {
    setUp(false);
}

void StageLadder::Restore(const Value& document) {
    const Value data = document["bonus"]["restore"]["data"];
    step = data["level"]["next"].integer();
    total_ = data["win"].numberAt("money", 0);
    setUp(true);
}

void StageLadder::setUp(bool resumed) {
    onStart();
    showScene();
    // At this point board_ is not set, so an override may use the scene but not board().
    onSetUp();
    board_ = scene().child<Clip>(rules_.board);
    stage_ = step + 1;
    const Container& outroHolder = rules_.outroInBoard ? *board_ : scene();
    outro_ = addPart<BonusOutro>(*this, outroHolder.child<Container>(rules_.outro),
                                 OutroStyle{.fadeTime = TIME_POPUP_FADEIN, .sound = rules_.outroSound});
    outro_->onCollect = {this, [this] { collect(); }};
    // The stage's frame comes before the items, which are looked up among the board's children.
    showStage();
    makeItems();
    if (resumed || total_ != 0)
        showTotal();
    else
        bitmapText(rules_.totalInBoard ? *board_ : scene(), "txtTotalWin").setText(host().currency() + "0");
    if (resumed)
        resumeIntro();
    else
        playNewIntro();
}

void StageLadder::resumeIntro() {
    playMusic(rules_.background, true);
    if (!rules_.intro)
        return;
    Ref<Clip> intro = scene().child<Clip>(rules_.intro->clip);
    intro->stop();
    intro->removeFromParent();
}

void StageLadder::playNewIntro() {
    playMusicThenLoop(rules_.introSound, rules_.background);
    if (!rules_.intro)
        return;
    Ref<Clip> intro = scene().child<Clip>(rules_.intro->clip);
    // The board is already set up for its stage and only hidden, so the intro's label has nothing
    // to do but show it.
    board_->setVisible(false);
    intro->gotoAndPlay(1);
    intro->onFrame(rules_.intro->showBoard, this, [this] { showBoard(); });
    intro->onLastFrame(this, [intro] {
        intro->stop();
        intro->removeFromParent();
    });
}

void StageLadder::showBoard() {
    board_->setVisible(true);
}

void StageLadder::showStage() {
    if (rules_.stageFrames == StageFrames::Labelled)
        board_->gotoAndStop(concat(STAGE_LABEL, stage_));
    else
        board_->gotoAndStop(stage_);
}

void StageLadder::makeItems() {
    items_.clear();
    for (int number = 1; number <= rules_.itemsPerStage; ++number) {
        // Item 3 of stage 2 is "mcItem23" with the stage in the name and "mcItem3" without.
        const std::string name =
            rules_.itemPrefix + (rules_.stageInName ? std::to_string(stage_) : "") + std::to_string(number);
        const auto item = make<LadderTarget>(board_->child<Clip>(name), number, rules_.look, stopSlot_);
        item->scope().nestIn(*this);
        item->addListeners([this](int picked) { pick(picked); });
        items_.push_back(item);
    }
    onStageMade();
}

void StageLadder::pick(int number) {
    // Every item stops listening before the request goes out, so a second click cannot send
    // another pick for the same step.
    for (const Ref<LadderTarget>& item : items_)
        item->removeListeners();
    picked_ = number;
    host().GetBonusData(number, step, this, [this, number](const Value& answer) { onReply(answer, number); });
}

// Empty means that the answer does not list the item, while a listed item without a value counts
// as 0.
std::optional<double> StageLadder::valueOf(int number) const {
    const Value item = result_[concat("id", number)];
    if (!item.exists())
        return std::nullopt;
    return item.numberAt("value", 0);
}

void StageLadder::playInGroup(int group, std::string_view name, bool looped) const {
    host().SoundPlayInGroup(group, name, looped);
}

void StageLadder::onReply(const Value& answer, int number) {
    const Value level = answer["data"]["level"];
    step = level["next"].integer();
    result_ = level["result"];
    win = answer.numberAt("win", 0);
    balance = answer.numberAt("balance", NOT_A_NUMBER);
    const std::optional<double> listed = valueOf(number);
    if (!listed)
        logLine(concat("The ladder's answer does not list the picked item ", number));
    const double value = listed.value_or(0);
    // A loss is negative and must not lower the total: after 5, a value of -1 leaves 5.
    if (value > 0)
        total_ += value;
    showTotal();
    onAnswer(value);

    LadderTarget& item = *items_.at(number - 1);
    // Here timers alone lead on, so both reveals get empty callbacks and the decision does not
    // depend on a run ending.
    if (const auto othersAt = rules_.pace.othersAfterAnswer) {
        revealPicked(item, value, {});
        return after(*othersAt, [this, value] {
            revealOthers({});
            after(rules_.pace.nextAfterOthers, [this, value] { decide(value); });
        });
    }
    // The others wait for the picked item's callback, because their own would replace it in the
    // shared slot.
    revealPicked(item, value, [this, value] {
        after(rules_.pace.othersAfterPicked, [this, value] {
            revealOthers([this, value] { after(rules_.pace.nextAfterOthers, [this, value] { decide(value); }); });
        });
    });
}

void StageLadder::revealPicked(LadderTarget& item, double value, Callback then) {
    item.setCaption(value, std::move(then), false);
}

// Each item sets the same callback in the shared slot, so `then` runs once, when the first of them
// ends, however many are shown.
void StageLadder::revealOthers(const Callback& then) {
    bool any = false;
    for (const Ref<LadderTarget>& item : items_) {
        const std::optional<double> value = valueOf(item->number());
        if (item->number() == picked_ || !value)
            continue;
        item->setCaption(*value, then, true);
        any = true;
    }
    // An answer that lists nothing else leaves no reveal to wait for.
    if (!any && then)
        then();
}

// Without a delay `then` runs within this call, so it must not be empty.
void StageLadder::after(Seconds delay, const Callback& then) {
    if (delay <= Seconds{})
        return then();
    delayedCall(this, delay, then);
}

// With four stages, a win that leaves `step` at 3 climbs to stage 4, and one that leaves it at 4
// ends the game.
void StageLadder::decide(double value) {
    // A pick worth nothing leads nowhere, so it ends the game as a loss does.
    if (value <= 0 || step >= rules_.stages)
        return showOutro();
    climb();
    onStageWon();
}

void StageLadder::climb() {
    const int from = stage_;
    stage_ = step + 1;
    if (rules_.stageFrames == StageFrames::Numbered) {
        showStage();
        return makeItems();
    }
    // Picking 2 of 5 drops items 1, 3, 4 and 5 here; item 2 is kept through the transition until
    // makeItems clears the list.
    std::erase_if(items_, [this](const Ref<LadderTarget>& item) { return item->number() != picked_; });
    const std::string reset = concat(RESET_LABEL, stage_);
    const bool hasReset = board_->hasLabel(reset);
    if (hasReset)
        board_->onFrame(reset, this, [this] { makeItems(); });
    else
        logLine(concat(board_->path(), " has no frame ", reset, ": its items come with the stage"));
    // From stage 1 to 2 the board plays "stage1" to "stage2", and the items are made at "reset2".
    // Only a board without that label makes them at the end, as doing both would make them twice.
    board_->playFromTo(concat(STAGE_LABEL, from), concat(STAGE_LABEL, stage_), this, [this, hasReset] {
        if (!hasReset)
            makeItems();
    });
}

void StageLadder::showTotal() {
    bitmapText(rules_.totalInBoard ? *board_ : scene(), "txtTotalWin")
        .setText(host().currency() + rules_.totalText(total_));
}

void StageLadder::showOutro() {
    scene().setInputEnabled(false);
    stopEffects();
    BitmapTextField& amount = bitmapText(outro_->popup(), "txtWin");
    amount.setText(host().currency() + "0");
    count_ = addPart<NumberAnimation>(amount, TIME_WIN_TICKING, host().currency());
    outro_->show();
    // The fade takes 2 s and the count starts 1 s into it, going up to the answer's `win` and not
    // to the total shown during the climb.
    delayedCall(this, DELAY_WIN_TICKING, [this] { count_->setValue(0, win); });
}

} // namespace solvenna::engine

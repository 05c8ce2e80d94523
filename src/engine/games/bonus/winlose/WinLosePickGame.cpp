/*
 * Runs a bonus of closed targets, in which each pick is a request and each answer opens one
 * target. A new game enters through `onInit`, a resumed one through `Restore`; both build the same
 * targets and then wait for `pick`. The server's `next` is kept in `step` and sent with the
 * following pick. An answer that finishes the bonus leads to `finish`, which opens the rest and
 * shows the outro.
 */
#include "engine/games/bonus/winlose/WinLosePickGame.h"

#include "engine/Tweens.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

/// The number in a name such as "egg7": the name without the word, or 0.
int numberIn(const std::string& name, const std::string& word) {
    // The word must be in the name, or `erase` would throw; `makeTargets` checks that before it
    // calls. "egg7" leaves "7", which is read as 7.
    std::string rest = name;
    rest.erase(rest.find(word), word.size());
    return Value(rest).integer();
}

double valueOf(const Value& result, int number) {
    // A target that the result does not mention is worth 0, and `reveal` opens it as a loss.
    return result[concat("id", number)].numberAt("value", 0);
}

} // namespace

WinLosePickGame::WinLosePickGame(Clip& scene, const WinLoseRules& rules) : BonusGame(scene), rules_(rules) {}

void WinLosePickGame::initBase() {
    intro_ = scene().child<Container>("intro");
    outro_ = addPart<WinLoseOutro>(*this, scene().child<Container>("outro"), rules_.outro);
    showScene();
}

void WinLosePickGame::makeTargets(bool armed) {
    for (const Ref<DisplayObject>& child : scene().children()) {
        auto* clip = dynamic_cast<Clip*>(child.get());
        if (clip == nullptr || child->name().find(rules_.itemWord) == std::string::npos)
            continue;
        auto& target = addPart<WinLoseTarget>(*clip, numberIn(child->name(), rules_.itemWord), rules_.look);
        if (armed)
            target.addListeners([this](int number) { pick(number); });
        targets_.emplace_back(target);
    }
}

void WinLosePickGame::onInit() {
    initBase();
    makeTargets(true);
    scene().child<DisplayObject>("intro.btnStart").onClick(this, [this] { startClick(); });
    playMusic("intro", rules_.loopIntroSound);
}

void WinLosePickGame::startClick() {
    DisplayObject& start = intro_->child<DisplayObject>("btnStart");
    // The listener goes at the first click, so the fade and the change of music cannot be started
    // twice.
    start.off(this);
    start.setInputEnabled(false);
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "click");
    tween(this, *intro_, TIME_INTRO_FADE).alpha(0).ease(rules_.introFade).then([this] {
        intro_->setVisible(false);
        stopMusic();
        playMusic("bonusbg", true);
    });
}

void WinLosePickGame::Restore(const Value& document) {
    const Value level = document["bonus"]["restore"]["data"]["level"];
    initBase();
    makeTargets(true);
    // Only targets with an entry in the saved result were opened before, a loss of 0 included;
    // they jump to their open state without a run, and the others stay closed for picking.
    for (const Ref<WinLoseTarget>& target : targets_)
        if (level["result"].has(concat("id", target->getNum())))
            reveal(*target, valueOf(level["result"], target->getNum()), false);
    step = level["next"].integer();
    intro_->setVisible(false);
    playMusic("bonusbg", true);
}

void WinLosePickGame::update() {
    for (const Ref<WinLoseTarget>& target : targets_)
        target->update();
}

std::string WinLosePickGame::captionOf(double value) const {
    return NumberAnimation::TruncToString2(value, true);
}

void WinLosePickGame::reveal(WinLoseTarget& target, double value, bool animated) {
    if (value > 0)
        return animated ? target.setWinAnim(captionOf(value)) : target.setWin(captionOf(value));
    animated ? target.setLoseAnim() : target.setLose();
}

void WinLosePickGame::pick(int number) {
    // Input stays off until the answer, so two picks can never be sent with the same `step`.
    scene().setInputEnabled(false);
    WinLoseTarget* picked = nullptr;
    for (const Ref<WinLoseTarget>& target : targets_)
        if (target->getNum() == number)
            picked = target.get();
    // The plain pointer lasts until the answer because `targets_` holds the reference and is not
    // emptied. The number comes from a target's own listener, so the search has found one.
    host().GetBonusData(number, step, this, [this, picked](const Value& answer) { onAnswer(answer, *picked); });
}

void WinLosePickGame::onAnswer(const Value& answer, WinLoseTarget& target) {
    scene().setInputEnabled(true);
    if (!rules_.answerSound.empty())
        host().SoundPlayInGroup(CSoundsList::GROUP_HUD, rules_.answerSound);
    const Value level = answer["data"]["level"];
    step = level["next"].integer();
    const double value = valueOf(level["result"], target.getNum());
    if (rules_.answerSound.empty())
        delayedCall(this, rules_.resultSoundDelay,
                    [this, won = value > 0] { host().SoundPlayInGroup(CSoundsList::GROUP_HUD, won ? "win" : "lose"); });
    reveal(target, value, true);
    // Only a finish of 0 lets the player go on; one that is missing ends the bonus too.
    if (level["result"].numberAt("finish", 1) == 0)
        return;
    scene().setInputEnabled(false);
    // The answer is captured by value, as the reference may not last the 3 s until `finish` reads
    // it.
    delayedCall(this, DELAY_FINISH, [this, answer] { finish(answer); });
}

void WinLosePickGame::finish(const Value& answer) {
    const Value result = answer["data"]["level"]["result"];
    for (const Ref<WinLoseTarget>& target : targets_) {
        // Targets opened by a pick or by `Restore` keep their face and do not count as unpicked.
        if (target->finished())
            continue;
        reveal(*target, valueOf(result, target->getNum()), true);
        onUnpickedOpened(*target);
    }
    // Both fields are set before `show`: the outro takes its outcome from `win` and submits both
    // on exit.
    win = result.numberAt("sum", 0);
    balance = answer.numberAt("balance", NOT_A_NUMBER);
    outro_->show();
}

} // namespace solvenna::engine

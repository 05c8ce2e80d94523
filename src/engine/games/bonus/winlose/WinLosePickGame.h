// The games in which the player opens closed things one at a time behind an intro pop-up, until an answer says that
// the bonus is finished: 3 s later what is still closed opens, and an outro says whether the player won. Stromble's
// eggs and Imbrosh's letters are rows of `WinLoseRules`, each with a step of its own.
#pragma once

#include "engine/games/bonus/winlose/WinLoseOutro.h"
#include "engine/games/bonus/winlose/WinLoseTarget.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

struct WinLoseRules {
    /// The children of the scene whose names hold this word are the targets; the rest of the name is their number.
    std::string itemWord;
    WinLoseTargetLook look;
    std::vector<std::string> sounds;
    /// Played in the HUD's group as the answer comes; without one, "win" or "lose" follows after `resultSoundDelay`.
    std::string answerSound = {};
    Seconds resultSoundDelay = 2.5s;
    /// The intro sound loops until the intro has faded out, or else plays once.
    bool loopIntroSound = false;
    Ease introFade = Ease::QuadOut;
    WinLoseStyle outro;
};

class WinLosePickGame : public BonusGame {
public:
    static constexpr Seconds DELAY_FINISH = 3s;
    static constexpr Seconds TIME_INTRO_FADE = 1s;
    static constexpr Seconds TIME_GREY = 0.5s;

    WinLosePickGame(Clip& scene, const WinLoseRules& rules);

protected:
    // The steps that a game does in its own way.

    /// An amount as a target shows it: two decimals below 10 and none from there on.
    virtual std::string captionOf(double value) const;
    /// A target that was not picked has opened at the end.
    virtual void onUnpickedOpened(WinLoseTarget& /*target*/) {}

private:
    std::vector<std::string> bonusSounds() const override { return rules_.sounds; }
    void onInit() override;
    void Restore(const Value& document) override;
    void update() override;

    void initBase();
    void makeTargets(bool armed);
    void startClick();
    void pick(int number);
    void onAnswer(const Value& answer, WinLoseTarget& target);
    void reveal(WinLoseTarget& target, double value, bool animated);
    void finish(const Value& answer);

    const WinLoseRules& rules_;
    Ref<Container> intro_;
    Ref<WinLoseOutro> outro_;
    std::vector<Ref<WinLoseTarget>> targets_;
};

} // namespace solvenna::engine

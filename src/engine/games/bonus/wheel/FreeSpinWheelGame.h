// A bonus game that awards free spins by a wheel: an intro, one press, one request, the turn, and the hand-over.
//
// The scene's label "init" is where its wheel exists, and "stop" is where the intro ends. As it stands it plays the
// usual wheel, whose number of spins also names their variant, and fades away before they begin; a game that differs
// from it only in such settings as its press is a `WheelGameStyle`:
//
//     class OblundeBonus final : public FreeSpinWheelGame {
//     public:
//         explicit OblundeBonus(Clip& scene) : FreeSpinWheelGame(scene, {.press = WheelPress::Button}) {}
//     };
//
// A game with other art makes its part in `makePart`, and leads from `proceed`, when the wheel has stopped, to
// `handOver`.
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/bonus/wheel/WheelSoundsVO.h"
#include "engine/games/bonus/wheel/WheelsPartContainer.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

struct WheelGameStyle {
    /// The version of a fresh start's request.
    int firstStep = 0;
    Frame introStart = 1;
    /// Children that play along with the intro, where the scene has them.
    std::vector<std::string> introClips{"mcIntro"};
    bool hasIntroSoundOnPhones = true;
    std::string ambientSound = WheelSoundsVO::SOUND_AMBIENT;
    bool hidesHudOnPhones = true;
    /// A resumed game stands on the scene's last frame, and not on "stop".
    bool resumesAtEnd = false;
    /// What starts the usual wheel.
    WheelPress press = WheelPress::Anywhere;
};

class FreeSpinWheelGame : public BonusGame {
public:
    /// The bonus id of the variant that has that number of spins; -1 for a number that none has.
    static int bonusIdOf(int spins);

protected:
    /// Whether the first free spin follows at once, or the free spins open with their own pop-up.
    enum class FirstSpin : std::uint8_t { AtOnce, AfterPopup };

    explicit FreeSpinWheelGame(Clip& scene, WheelGameStyle style = {});

    std::vector<std::string> bonusSounds() const override { return WheelSoundsVO::SOUNDS(); }
    void onInit() override;
    void Restore(const Value& document) override;

    /// The part lives in the game's scope. The usual one is a `WheelsPartContainer`.
    virtual Ref<BaseContainer> makePart();
    /// The wheel has stopped. The usual game fades out, and hands over to the variant that `bonusIdOf` names.
    virtual void proceed();

    /// What the reply awards.
    int spinsWon() const;
    std::string bonusIdWon() const;
    /// Starts the free spins of that variant and ends the game.
    void handOver(const std::string& bonusId, FirstSpin firstSpin);

private:
    void show();
    void playIntroSound();
    void onIntroEnd();
    void setUpPart();
    void sendRequest(int choice);

    WheelGameStyle style_;
    Ref<BaseContainer> part_;
    Value lastReply_;
};

} // namespace solvenna::engine

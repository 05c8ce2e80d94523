// The board of WistraneBonus2: a die that the player rolls, the character's walk along twenty stars, and the prize of
// the star it lands on, which flies into its field of the status bar.
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/blocks/FrameTweenTarget.h"

#include <array>
#include <optional>

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine::wistrane2 {

/// The four prizes of a star: the server's type, the status-bar slot that shows them and the clip that flies there.
struct WinType {
    std::string_view label;
    int serverType;
    int id;
    std::string_view flyingClip;
};

/// The prizes' types as the server numbers them.
struct WinTypesVO {
    static constexpr int WIN_TYPE_COINS = 1;
    static constexpr int WIN_TYPE_MULTIPLIER = 2;
    static constexpr int WIN_TYPE_PICKS = 3;
    static constexpr int WIN_TYPE_SPINS = 4;
};

struct WinTypesEnum {
    static constexpr WinType TYPE_PICKS{"picks", WinTypesVO::WIN_TYPE_PICKS, 0, "mcFlyingDice"};
    static constexpr WinType TYPE_SPINS{"freespins", WinTypesVO::WIN_TYPE_SPINS, 1, "mcFlyingStar"};
    static constexpr WinType TYPE_MULTIPLIER{"multiplier", WinTypesVO::WIN_TYPE_MULTIPLIER, 2, "mcFlyingStar"};
    static constexpr WinType TYPE_COINS{"coins", WinTypesVO::WIN_TYPE_COINS, 3, "mcFlyingStar"};
    static constexpr std::array ALL{TYPE_PICKS, TYPE_SPINS, TYPE_MULTIPLIER, TYPE_COINS};

    static std::optional<WinType> getTypeByIdxInResponse(int serverType);
};

class Dice final : public FrameTweenTarget {
public:
    /// Throws "initialization error" for a board without "mcDice".
    explicit Dice(Clip& board);

    void init(PickHandler onClick);
    /// Shows a face on the resting die.
    void setCurrentFace(int face);
    /// The throw to the clip's last frame, turning from the face shown to `face`.
    void showWin(int face, Callback onThrown);
    void enable();

private:
    static Clip& dieOf(Clip& board);
    void showFaces();

    PickHandler onClick_;
    int face_ = 1;
    int nextFace_ = 1;
};

class Star final : public Object {
public:
    Star(Clip& clip, int number);

    Clip& mc() const { return *clip_; }
    void showAnimation(Callback onEnd);

private:
    Ref<Clip> clip_;
    int number_;
};

class StatusBar final : public Object {
public:
    /// Throws "initialization error" without a board.
    explicit StatusBar(Clip* board);

    /// Ignores a slot that the bar lacks. With `boom`, the slot's boom plays once.
    void setValue(int slot, const std::string& text, bool boom);

private:
    std::vector<Ref<BitmapTextField>> captions_;
    std::vector<Ref<Clip>> booms_;
};

class BonusContainer final : public engine::BaseContainer {
public:
    static constexpr int MAX_COUNT_OF_START = 20;

    /// `getRes` gives a new clip of the bonus content, or an empty one.
    BonusContainer(Clip& scene, const Value& reply, std::function<Ref<Clip>(std::string_view)> getRes);

    void init() override;
    void gotResponse(const Value& reply) override;
    void restore(const Value& record) override;
    void readyForNextStep();

private:
    void fillStatusBar();
    void roll();
    void walk();
    void onStepsOnMapEnd();
    void onStarAnimationEnd(const WinType& type, Star& star);
    void onFlyComplete(const WinType& type, const Ref<Clip>& flying);
    Star* starAt(int position) const;

    Ref<Clip> board_;
    std::function<Ref<Clip>(std::string_view)> getRes_;
    std::vector<Ref<Star>> stars_;
    Ref<Dice> dice_;
    Ref<StatusBar> statusBar_;
    Ref<Container> animations_;
    Connection stepSounds_;
    int mapPosition_ = 1;
    int diceValue_ = 1;
};

} // namespace solvenna::engine::wistrane2

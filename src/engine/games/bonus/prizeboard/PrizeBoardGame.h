// The pick boards that pay coins. A target holds coins, more picks, a higher multiplier or a jackpot, and the outro
// works out coins times bet times multiplier. A game gives its targets and whatever else it does differently.
#pragma once

#include "engine/games/blocks/PickBoardGame.h"

namespace solvenna::engine {

class BonusOutro;
class SimpleWinText;

namespace prizeboard {

class StatusBar;

/// The last known figures: a reply need not repeat those that have not changed.
struct BonusParams {
    void parseParams(const Value& data);

    int countStep = 0;
    int coinsMultiplier = 0;
    double coins = 0;
};

} // namespace prizeboard

class PrizeBoardGame : public PickBoardGame {
public:
    ~PrizeBoardGame() override;

    void update() override;

protected:
    static constexpr Seconds DELAY_SHOW_POPUP = 2s;
    static constexpr const char* SOUND_OUTRO = "bonus_outro";
    static constexpr const char* SOUND_WIN = "bonus_win";

    /// The name is for the log.
    PrizeBoardGame(Clip& scene, std::string name);

    virtual Ref<BoardTarget> makeTarget(Clip& clip, int index) = 0;
    std::vector<std::string> bonusSounds() const override;
    virtual std::string introSound() const { return SOUND_INTRO; }
    /// At every answer to a pick. There is no kind if the answer does not list the pick.
    virtual void playWinSound(std::optional<int> winType);
    virtual std::string betText(double bet) const;

private:
    void onInit() override;
    void Restore(const Value& document) override;
    void initBase() override;
    void parseParams(const Value& data) override { params_.parseParams(data); }
    void onOpened() override;
    void onInitContainer() override;
    void winTypeReaction(std::optional<int> winType) override;
    void onFinished() override { showPopup(); }

    void updateStatusBar(int winType);
    void showPopup();

    std::string name_;
    prizeboard::BonusParams params_;
    Ref<prizeboard::StatusBar> statusBar_;
    Ref<BonusOutro> outro_;
    Ref<SimpleWinText> totalWin_;
};

} // namespace solvenna::engine

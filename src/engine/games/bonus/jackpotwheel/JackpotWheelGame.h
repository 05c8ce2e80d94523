// Wheels of fortune with jackpot sectors. The player clicks the wheel, the server says where it stops, and a pop-up
// shows the prize, which is coins, free spins or a jackpot. Two rules are the client's own: the big jackpot needs a bet
// per line of 10, below which the wheel steps back from it by one sector; and a jackpot won is written into the feature
// data as its new winner, for the game's jackpot panels. A game is a row of `JackpotWheelRules` and the steps that it
// does in its own way: each step's default is the plainer way.
#pragma once

#include "engine/slot/bonus/BonusGame.h"

#include <span>

namespace solvenna::engine {

class IWinText;

struct JackpotWheelRules {
    int sectors;
    std::span<const int> smallJackpots;
    std::span<const int> bigJackpots;
    std::span<const int> freeSpinSectors = {};
    int fullTurns;
    Seconds spinTime;
    /// The angle at which the wheel rests on position p, before the random part; and the random part's span.
    double (*restingAngle)(int position, double sectorAngle, double random);
    std::span<const std::string_view> sounds;
    std::string_view spinSound = {};
    std::string_view stepBackSound = {};
    std::string_view stopSound;
    std::string_view popupSound = {};
    std::string_view jackpotPopupSound = {};
};

class JackpotWheelGame : public BonusGame {
public:
    /// Turns the wheel to rest on that sector, from 1.
    void launch(int stopSector);

protected:
    static constexpr double BET_FOR_BIG_JACKPOT = 10;
    static constexpr double BACK_ROTATION = 2;
    static constexpr Seconds BACK_ROTATION_TIME = 1s;
    static constexpr Seconds STEP_BACK_DELAY = 0.3s;
    static constexpr Seconds STEP_BACK_TIME = 3s;
    static constexpr Seconds RESULT_PAUSE = 1s;
    static constexpr int POPUP_COUNT_FRAMES = 30;

    JackpotWheelGame(Clip& scene, const JackpotWheelRules& rules);
    ~JackpotWheelGame() override;

    std::vector<std::string> bonusSounds() const override { return {rules_.sounds.begin(), rules_.sounds.end()}; }
    void onInit() override;
    /// A resumed game starts afresh, and sends version 0 again.
    void Restore(const Value& /*document*/) override { onInit(); }
    void update() override;

    // The steps that a game does in its own way.

    /// The first thing of the start, before the scene shows.
    virtual void onStart() {}
    /// The intro sound, once.
    virtual void playIntroSounds();
    /// The face for the bet, by its label; the wheel fades in.
    virtual void showFace(Clip& face);
    /// The random part of the resting angle: back from the sector's end only.
    virtual double randomPart();
    /// Each step of the wheel's turn.
    virtual void onTurnStep() {}
    /// The result is about to show.
    virtual void onResult() {}
    /// Whether the pop-up is the jackpot's: the odd sectors' is.
    virtual bool isJackpotPopup() const { return stopSector_ % 2 == 1; }
    /// What the pop-up tells of the prize: its child "mcJackpotType" tells the jackpot.
    virtual void showPrize();
    /// The collect click: the coin exit, then the click's own effects.
    virtual void collect();

    Clip& container() const;
    Clip& wheel() const;
    double bet() const;
    int stopSector() const { return stopSector_; }
    int freeSpins() const { return freeSpins_; }
    bool isArmed() const { return armed_; }
    bool isFreeSpins(int sector) const;
    /// The jackpot index of a sector: 0 for the small one, 1 for the big one.
    std::optional<int> jackpotOf(int sector) const;
    void onClick();
    /// What every collect does once the input has stopped: the phone's HUD elements back and the click's sound.
    void acknowledgeCollect();

private:
    double sectorAngle() const { return 360.0 / rules_.sectors; }
    bool isBigJackpot(int sector) const;

    void setUpWheel();
    void arm();
    void onReply(const Value& reply);
    void writeWinner(const Value& data);
    void onSpinEnd();
    void stepBack();
    void showResult();
    void openPopup();
    void countWin();

    const JackpotWheelRules& rules_;
    int stopSector_ = 0;
    int freeSpins_ = 0;
    bool armed_ = false;
    Ref<IWinText> popupWin_;
};

} // namespace solvenna::engine

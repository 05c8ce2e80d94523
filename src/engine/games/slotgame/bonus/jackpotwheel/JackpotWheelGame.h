// Wheels of fortune with jackpot sectors. The player clicks the wheel, the server says where it stops, and a pop-up
// shows the prize, which is coins, free spins or a jackpot. Two rules are the client's own: the big jackpot needs a bet
// per line of 10, below which the wheel steps back from it by one sector; and a jackpot won is written into the feature
// data as its new winner, for the game's jackpot panels. A game is a row of `JackpotWheelRules`.
#pragma once

#include "engine/games/slotgame/bonus/base/BonusGame.h"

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
    /// The random part goes either way of the sector's middle, or back from its end only.
    bool randomBothWays;
    std::span<const std::string_view> sounds;
    /// The intro leads into a looped ambient sound; the space key spins the armed wheel; a tick plays at each sector.
    bool ambientAndKeysAndTicks = false;
    /// The spin's options choose the wheel's face, and its inner wheel shows whether the big jackpot can be won.
    /// Otherwise the bet chooses the face by its label, and the wheel fades in.
    bool faceByBonusOptions = false;
    std::string_view spinSound = {};
    std::string_view stepBackSound = {};
    std::string_view stopSound;
    /// The wheel rises half its height as the result comes.
    bool liftsWheelAtResult = false;
    /// The HUD view shows again when the game ends.
    bool showsHudAtEnd = false;
    /// The pop-up's child "mcPopup" tells the kind of prize, coins and free spins together with the bet; or else the
    /// child "mcJackpotType" tells the jackpot.
    bool popupTellsPrizeKind = false;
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
    void dispose() override;

private:
    Clip& container() const;
    Clip& wheel() const;
    double bet() const;
    double sectorAngle() const { return 360.0 / rules_.sectors; }
    bool isBigJackpot(int sector) const;
    bool isFreeSpins(int sector) const;
    /// The jackpot index of a sector: 0 for the small one, 1 for the big one.
    std::optional<int> jackpotOf(int sector) const;

    void playIntroSounds();
    void setUpWheel();
    void arm();
    void onClick();
    void onReply(const Value& reply);
    void writeWinner(const Value& data);
    void onSpinEnd();
    void stepBack();
    void showResult();
    void openPopup();
    void showPrizeKind(Clip& popup);
    void showJackpotType();
    void countWin();
    void collect();
    void tickOnSectorChange();

    const JackpotWheelRules& rules_;
    int stopSector_ = 0;
    int freeSpins_ = 0;
    int lastTickSector_ = -1;
    bool armed_ = false;
    Ref<IWinText> popupWin_;
};

} // namespace solvenna::engine

// Querulo's banks: a start pop-up, an intro over a background that fades in, and one pick among the banks. The one
// reply names every bank's amount and the picked one, which the outro shows in its own colour before a finish pop-up
// counts the win up and pays it.
#pragma once

#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class QueruloBonus2 final : public BonusGame {
public:
    static constexpr const char* BUTTONS_NAME_SUFFIX = "btn";
    static constexpr const char* TFS_NAME_SUFFIX = "TxtBank";

    using BonusGame::BonusGame;

    /// The amount of a bank as its text shows it, without the currency.
    static std::string bankText(double value);

    int selectedElement = 0;

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    /// The pick was not sent, or its reply was not shown: the game starts afresh.
    void Restore(const Value& /*document*/) override { onInit(); }

    void startPressed();
    void onEndIntro();
    void pick(const Event& event);
    void onDataRecieve(const Value& answer);
    void writeBanks(const Value& result);
    void onEndOutroContainer();
    void exitBonus();

    /// The parts of the art, which come and go from the scene.
    struct Parts {
        Ref<Clip> start, background, intro, elements, outro, finish;
    };
    void setLinksToObjects();

    Parts parts_;
    std::string currency_;
    Connection startPress_;
    Connection pickPress_;
    Connection finishPress_;
};

} // namespace solvenna::engine

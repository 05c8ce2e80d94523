// Two levels in one scene: a board whose picks collect items of several kinds, then two wheels on whose arrows the
// player places the picks that the board won. The wheels' reply gives the free spins and their multiplier, and the
// game hands over to them.
#pragma once

#include "engine/games/bonus/staged/StagedBonusGame.h"

namespace solvenna::engine {

class TobbrickBonus final : public StagedBonusGame {
public:
    static constexpr int LEVEL_ID_ITEMS = 0;
    static constexpr int LEVEL_ID_WHEELS = 1;

    explicit TobbrickBonus(Clip& scene) : StagedBonusGame(scene) {}

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;
    void onOpeningReply() override;
    void proceed() override;
    Ref<BaseContainer> createPart(int index) override;

    void initBase();
    void playContainerIntro();
    void showPopup();
    /// The server's level of the last reply: the part's index + 1, or 0 when the bonus is over.
    int level() const;
};

} // namespace solvenna::engine

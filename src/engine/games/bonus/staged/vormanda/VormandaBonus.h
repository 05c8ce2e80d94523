// Three parts in one scene: a board on which the player picks items of three colours, three wheels that spin with as
// many lit arrows as items of their colour were picked, and the results, whose collect button pays the win.
#pragma once

#include "engine/games/bonus/staged/StagedBonusGame.h"
#include "engine/games/bonus/staged/vormanda/VormandaParts.h"

namespace solvenna::engine {

class VormandaBonus final : public StagedBonusGame {
public:
    static constexpr int LEVEL_ID_ITEMS = 0;
    static constexpr int LEVEL_ID_WHEELS = 1;
    static constexpr int LEVEL_ID_RESULTS = 2;

    explicit VormandaBonus(Clip& scene) : StagedBonusGame(scene) {}

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;
    bool hudComesBack() const override { return true; }
    void onOpeningReply() override { playContainerIntro(); }
    void proceed() override;
    Ref<BaseContainer> createPart(int index) override;

    void initBase();
    void startAfresh();
    void resumeResults();
    void playContainerIntro();
    void playAmbient();
    void endBonus();
    /// The server's level of the last reply: the part's index + 1, or 0 when it names none.
    int level() const;

    /// What the wheels won, for the results.
    std::optional<vormanda::WheelResults> bonusParams_;
};

} // namespace solvenna::engine

// Wistrane's baskets and jars: the player opens one basket, which holds the lives for the jars, and then opens jars
// until the server ends the bonus. Each good jar fills the big jar, each empty one costs a life. The outro shows the
// coins, the bet and the win, and its collect pays the win.
#pragma once

#include "engine/games/bonus/staged/StagedBonusGame.h"

namespace solvenna::engine {

class IWinText;

class WistraneBonus3 final : public StagedBonusGame {
public:
    static constexpr int LEVEL_BASKETS = 0;
    static constexpr int LEVEL_JARS = 1;

    explicit WistraneBonus3(Clip& scene);

    void update() override;

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;
    bool hudComesBack() const override { return true; }
    void onOpeningReply() override;
    void proceed() override;
    Ref<BaseContainer> createPart(int index) override;

    void initBase();
    /// The level of the last reply, counted from 0. The reply that ends the baskets already names the jars.
    int replyLevel() const;
    void playContainerIntro();
    void showPopup();
    void collect();

    Ref<Clip> popup_;
    Ref<IWinText> popupWin_;
};

} // namespace solvenna::engine

// Nolbrecht's free spins: before each spin of a run the player opens one of six boxes, whose multiplier the server
// names, and the spin runs under it. With the toggle on, the feature picks a box by itself under a running highlight.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/FreeSpinStartPopup.h"
#include "engine/games/blocks/RefusedStep.h"
#include "engine/games/features/single/nolbrecht/NolbrechtParts.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class NolbrechtFreespinsFeature final : public CCollectFeaturePopupHandler {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "NolbrechtFreespinsFeature";
    static constexpr int MULTIPLIER_MAX_VALUE = FeatureWin::MULTIPLIER_MAX_VALUE;
    static constexpr int BOXS_COUNT = 6;
    static constexpr const char* FREE_ROTATION_BONUS_ID = "3";
    static constexpr const char* GIFT_ROTATION_BONUS_ID = "10";

    explicit NolbrechtFreespinsFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    Clip& feature() const { return art_->child<Clip>("mcFeature"); }

    void loadSounds();
    void play(std::string_view sound);
    void startRun();
    void buildArt();
    void showStartPopup();
    void openPanel();
    void pick(int box);
    void autoPick();
    void sendPick();
    void sendPick(int step);
    void onReply(const Value& reply);
    void reveal();
    void showOthers();
    void showMultiplier();
    void closePanel();
    void goOn();
    void nextPick();
    void endRun();
    void takeDown();
    void toggle(bool selected);
    void listenToLoops(bool listening);
    void setBoxesEnabled(bool enabled);

    Ref<Container> layer_ = make<Container>();
    Ref<Clip> art_;
    FreeSpinStartPopup startPopup_{*this};
    std::vector<Ref<FeatureBox>> boxes_;
    Ref<FeatureWin> win_;
    Ref<AutoselectButton> autoselect_;
    Ref<FeatureFrameAnimation> frame_;
    bool active_ = false;
    std::string bonusKey_;
    int step_ = 1;
    RefusedStep refused_;
    int picked_ = -1;
    Value lastReply_;
    unsigned multiplier_ = 0;
    /// The display shows the multiplier of a pick, whose end closes the panel.
    bool awaitsDisplay_ = false;
    bool autoSelect_ = false;
};

} // namespace solvenna::engine

// The root module of a running slot. Adding it builds every other module, in the order in which they then hear
// messages and lie on the screen.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class CSlotReelsController;
class CSlotWinController;

class CVideoSlot final : public CSlotBaseController {
public:
    static constexpr double MOBILE_REELS_MARGIN_PERCENT = 5;

    void init() override;
    void Update() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    CSlots& reelsView() const { return *reelsView_; }
    /// Above the reels; wins, highlights and features draw on it.
    Container& extraAniLayer() const { return *extraAniLayer_; }
    CSlotReelsController& reelsController() const { return *reelsController_; }
    CSlotWinController& winController() const { return *winController_; }
    SlotHudController& hudController() const { return *hudController_; }

    FeatureContext featureContext() const;

private:
    void addReels();
    Ref<CModule> makeLines() const;
    void addHud();
    void addSymbolEffects();
    void addHudTables();
    void addHeader();
    /// Adds a plain respin feature at once, but returns a fixed one, which belongs above the HUD.
    Ref<CModule> initRespin();
    void initNudgeFeature();
    void initFeatures();
    void initSymbolsHandlers();
    void scaleForMobile();

    Ref<CSlots> reelsView_;
    Ref<Container> extraAniLayer_;
    Weak<CSlotReelsController> reelsController_;
    Weak<CSlotWinController> winController_;
    Weak<SlotHudView> hudView_;
    Weak<SlotHudController> hudController_;
};

} // namespace solvenna::engine

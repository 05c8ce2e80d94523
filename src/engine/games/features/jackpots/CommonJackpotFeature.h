// The two progressive jackpots over the top corners of the reels, for the games whose own jackpot display gives way to
// it: the mini one on the left, open from a bet per line of 1, the maxi one on the right, open from 10. It shows no
// winners, and makes way for free spins and bonus games.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/movie/Clip.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class IWinText;
class Updater;

/// One jackpot: its amount counting on the first frame, a not-available face on the second.
class CommonJackpotPanel : public Object {
public:
    static constexpr std::string_view JACKPOT_TXT = "jackpot_txt";
    static constexpr std::string_view AVAILABILITY_TXT = "availability_txt";
    static constexpr int COUNT_FRAMES = 120;

    /// Available at first. The counter steps with the updater's items.
    CommonJackpotPanel(Clip& clip, Updater& updater);
    ~CommonJackpotPanel() override;

    void setJackpot(double value, bool atOnce);
    void setAvailable(bool available);

private:
    Ref<Clip> clip_;
    Ref<IWinText> value_;
    Ref<BitmapTextField> availability_;
};

class CommonJackpotFeature final : public CSlotBaseController {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CommonJackpotFeature";
    static constexpr std::string_view JACKPOT_MINI_MC = "jackpotMini_mc";
    static constexpr std::string_view JACKPOT_MAXI_MC = "jackpotMaxi_mc";
    static constexpr std::size_t ID_JACKPOT_MINI = 0;
    static constexpr std::size_t ID_JACKPOT_MAXI = 1;
    static constexpr double MIN_BET_FOR_JACKPOT_MINI = 1;
    static constexpr double MIN_BET_FOR_JACKPOT_MAXI = 10;

    explicit CommonJackpotFeature(const FeatureContext& context) : reelsView_(context.reelsView) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void placePanels();
    void updateValues();
    void updateAvailability();

    CSlots& reelsView_;
    Ref<Clip> art_;
    Ref<CommonJackpotPanel> mini_;
    Ref<CommonJackpotPanel> maxi_;
    bool firstUpdate_ = true;
};

} // namespace solvenna::engine

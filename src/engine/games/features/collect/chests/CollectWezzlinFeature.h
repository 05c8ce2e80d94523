// Wezzlin's three meters, which feed its box pick: the figures collected on the reels until the server starts the
// bonus, the cards that are the boxes the player may open, and the bank that the boxes share. During the bonus the
// pick reports every opened box, and the cards and the bank go down. The meter starts, sets and pays nothing itself.
#pragma once

#include "engine/games/blocks/CollectWezzlinMessages.h"
#include "engine/games/features/collect/CollectMeter.h"
#include "engine/slot/features/FeatureContext.h"

#include <array>

namespace solvenna::engine {

class SimpleWinText;

class CollectWezzlinFeature final : public CollectMeter, public CollectWezzlinMessages {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectWezzlinFeature";
    static constexpr std::string_view BONUS_ID = "3";
    static constexpr std::string_view TXT_WEZZLIN = "txtWezzlin";
    static constexpr std::string_view TXT_CARD = "txtCard";
    static constexpr std::string_view TXT_BANK = "txtBank";
    static constexpr std::string_view MC_WEZZLIN = "mcWezzlin";
    static constexpr std::string_view MC_CARD = "mcCard";
    static constexpr std::string_view MC_BANK = "mcBank";
    static constexpr std::string_view MC_SHINE = "mcShine";
    /// The shares of the figures, and the bank amounts, at which frames 1 to 5 begin.
    static constexpr std::array WEZZLIN_TRESHOLDS{0.0, 0.2, 0.4, 0.6, 0.8};
    static constexpr std::array BANK_TRESHOLDS{0.0, 500.0, 2500.0, 5000.0, 15000.0};
    static constexpr int BANK_COUNT_FRAMES = 30;

    explicit CollectWezzlinFeature(const FeatureContext& /*context*/) : CollectMeter(FEATURE_CLASS_NAME) {}

    int ProcessMessage(const Envelope& msg) override;

private:
    struct FeatureVO {
        int wezzlinCount = 0;
        int wezzlinMax = 0;
        int cardsCount = 0;
        int cardsMax = 0;
        double bank = 0;
    };

    void setUp() override;
    void read();
    void updateFeature();
    void updateFromBonus(const WezzlinBoxReport& report);
    void updateWezzlinMC();
    void updateBankMC();
    void updateTxtFields();
    void playOnceBack(const Ref<Clip>& clip);
    bool isRestoringBonus() const;

    FeatureVO record_;
    MeterText figures_;
    MeterText cards_;
    SimpleWinText* bank_ = nullptr;
    Ref<Clip> wezzlinClip_;
    Ref<Clip> cardClip_;
    Ref<Clip> bankClip_;
    Ref<Clip> shine_;
};

} // namespace solvenna::engine

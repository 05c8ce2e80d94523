// The fixed respins of five games: an intro before the first step, a respins HUD in place of the game's, and a pop-up
// for a restored run. They differ only by their traits.
#pragma once

#include "engine/games/features/respins/StagedRespinFeature.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

struct RespinTraits {
    enum class Payout {
        /// When the player presses Collect in the results.
        OnCollect,
        /// As the results open.
        BeforeResults,
        /// As they would open: there are none.
        WithoutResults,
    };

    bool hasBackground = false;
    bool hasFrame = false;
    Payout payout = Payout::OnCollect;
    /// END goes out when the last spin ends rather than with the payout, and a run without a win leaves the HUD be.
    bool endsAtClose = false;
    bool resultsOnTop = true;
    /// A spin that starts does not cancel results that are waiting to open.
    bool keepsPendingResults = false;
    /// A restored run without a total shows its trigger's win at every step, not only at the first.
    bool fallsBackOnTriggerWin = false;
    /// It answers UPDATE_WIN outside its runs too.
    bool claimsEveryWin = false;
};

/// One class for the five, made for each game's traits in its source file.
template <RespinTraits TRAITS>
class VariantRespinFeature final : public StagedRespinFeature {
public:
    explicit VariantRespinFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    void initAnimations() override;
    void removeAnimations() override;

private:
    void startRespinAfterAnimations() override;
    void responseRecieved(const Value& reply) override;
    void announceEnd() override;
    void showResults() override;
    void clearStepTexts() override;
    void collect() override;

    void restore(const Value& record);
    void onStart();
    void onGoSignal();
    void showIntro();
    void showRespinsHud();
    void showFrame();
    void showRespinsLeft();
    void showWins();
    void finishPayout();
    void removeDisplay();

    Ref<Clip> hud_;
    Ref<Clip> frame_;
    Ref<Clip> restorePopup_;
    Ref<IWinText> totalText_;
    Ref<IWinText> spinWinText_;
    Ref<BitmapTextField> leftText_;
    /// The last step's win, until its text counts to it.
    double _spinWin = 0;
};

inline constexpr RespinTraits VORMANDA_TRAITS{.hasBackground = true, .hasFrame = true};
inline constexpr RespinTraits TOBBRICK_TRAITS{.hasBackground = true,
                                              .hasFrame = true,
                                              .endsAtClose = true,
                                              .resultsOnTop = false,
                                              .keepsPendingResults = true,
                                              .fallsBackOnTriggerWin = true};
inline constexpr RespinTraits YARVESSA_TRAITS{.hasBackground = true};
inline constexpr RespinTraits HAVELUND_TRAITS{.payout = RespinTraits::Payout::WithoutResults};
inline constexpr RespinTraits SCULVANE_TRAITS{.payout = RespinTraits::Payout::BeforeResults, .claimsEveryWin = true};

using VormandaRespinFeature = VariantRespinFeature<VORMANDA_TRAITS>;
using TobbrickRespinFeature = VariantRespinFeature<TOBBRICK_TRAITS>;
using YarvessaRespinFeature = VariantRespinFeature<YARVESSA_TRAITS>;
using HavelundRespinFeature = VariantRespinFeature<HAVELUND_TRAITS>;
using SculvaneRespinFeature = VariantRespinFeature<SCULVANE_TRAITS>;

} // namespace solvenna::engine

// Two columns of masks, a female and a male one, each of 0 to 4, kept by the server for every bet. When a spin brings
// the feature bonus, the full column fires its masks at the reels, one a row; they stay frozen there through the
// bonus's free spins and end as the wild-mask symbol of their cells. The members differ by a row of rules.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/features/collect/chests/PerBetStore.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Geometry.h"
#include "platform/movie/Clip.h"

#include <array>
#include <map>
#include <optional>

namespace solvenna::engine {

class CSlots;

struct MaskRules {
    /// How a phone finds an instance of a shot clip.
    enum class Shots {
        /// The k-th shot of a name since the last reset takes instance k.
        ByCount,
        /// The first instance that is not placed.
        FirstFree,
    };

    std::string_view clipName;
    /// The meter is drawn with the reels, below the shots, rather than in the module.
    bool meterOnReels = true;
    /// The collected pop-ups take the pointer; without it the free spins start from the HUD.
    bool popupTakesInput = true;
    Shots shots = Shots::ByCount;
};

class MaskMeter : public CCollectFeaturePopupHandler {
public:
    static constexpr std::string_view COLUMN_PREFIX = "mcColumn_";
    static constexpr std::string_view MC_MALE_SHOOT_PREFIX = "MaleShoot_";
    static constexpr std::string_view MC_FEMALE_SHOOT_PREFIX = "FemaleShoot_";
    static constexpr std::string_view MC_FREEZED_MALE_MASK = "FreezedMaleMask";
    static constexpr std::string_view MC_FREEZED_FEMALE_MASK = "FreezedFemaleMask";
    static constexpr std::string_view MC_HEADER = "FeatureHeader";
    static constexpr std::string_view TXT_FREESPINS_COUNT = "txtFreeSpinCount";
    static constexpr std::string_view LABEL_MASK_PREFIX = "mask_";
    static constexpr std::string_view LABEL_HIDE_MASK = "hide_mask";
    static constexpr std::string_view FEATURE_STRING_SEPARATOR = ",";
    static constexpr std::string_view BONUS_STRING_SEPARATOR = ";";
    static constexpr int COUNT_BONUS_FREESPINS = 5;
    static constexpr int COUNT_FREESPINS = 10;
    static constexpr int MAX_COUNT_OF_MASKS = 4;
    static constexpr int MAX_COUNT_OF_COLUMNS = 2;
    static constexpr int MIN_POSSIBLE_REEL_FOR_WILDMASK = 2;
    static constexpr int MAX_POSSIBLE_REEL_FOR_WILDMASK = 5;
    static constexpr int FEMALE_ID = 0;
    static constexpr int MALE_ID = 1;
    static constexpr std::string_view FREE_ROTATION_ID = "2";
    static constexpr std::string_view BONUS_ID = "4";
    static constexpr std::string_view BONUS_GIFT_SPINS_ID = "10";
    static constexpr int SYMBOL_MALE_MASK_ID = 3;
    static constexpr int SYMBOL_FEMALE_MASK_ID = 4;
    static constexpr int SYMBOL_WILD_FEMALE_MASK_ID = 14;
    static constexpr int SYMBOL_WILD_MALE_MASK_ID = 15;
    static constexpr Frames COLUMN_RISE{30};

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;
    void remove() override;

    using Counts = std::array<int, MAX_COUNT_OF_COLUMNS>;
    /// The counts of the current bet, if the server has sent any.
    std::optional<Counts> counts() const;
    int fixedMask() const { return fixedMask_; }
    const std::vector<int>& wildMasks() const { return wildMasks_; }

protected:
    MaskMeter(const MaskRules& rules, const FeatureContext& context);

private:
    void parseFeatureData();
    void readWildMasks();
    void warnAboveMax(const std::string& counts, int bet) const;
    void updateMasks(bool animate);
    void hideMasks();

    void transform();
    void transformateSymbols();
    void hideMask();
    void finishTransformation();
    void addFreezedSymbols();
    void restoreFreezedSymbols();
    void freeze(int cell);
    void removeAnimations();
    void resetFeatureParams();

    void onFreeSpinsStart();
    void prepareBonusFreeSpins();
    void showFreeRotationPopup();
    void showHeader();
    void ignorePointer(bool popupToo);

    Ref<Clip> shotClip(const std::string& name);
    Ref<Clip> frozenClip();
    void place(Clip& clip, int cell);
    Clip& column(int index) const;
    int betKey() const;
    bool isGiftSpins() const;
    bool isBonus() const;
    /// The fired column, if the fixed mask names one.
    std::optional<int> firedColumn() const;
    int rows() const;

    const MaskRules& rules_;
    CSlots& reels_;
    Ref<Container> layer_;
    Ref<Clip> meter_;
    Ref<Clip> header_;
    std::vector<Point> cells_;
    PerBetStore data_;
    std::map<int, Counts> shown_;
    int fixedMask_ = -1;
    std::vector<int> wildMasks_;
    std::map<int, Ref<Clip>> shots_;
    std::map<int, Ref<Clip>> frozen_;
    std::map<std::string, int> handedOut_;
    Ref<BitmapTextField> countText_;
    bool transformed_ = false;
    bool restore_ = false;
};

} // namespace solvenna::engine

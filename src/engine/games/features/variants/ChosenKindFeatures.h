// The games whose bonus game chooses the kind of their free spins, each a row of ChosenKindFeature's rules.
#pragma once

#include "engine/games/blocks/SpecialBonusMessages.h"
#include "engine/games/features/variants/ChosenKindFeature.h"

namespace solvenna::engine {

inline constexpr ChosenKindRules QUIMBREL_RULES_OF_FREE_SPINS{
    .className = "QuimbrelFeature",
    .setSpecialBonusId = &QuimbrelFeatureMessages::SET_SPECIAL_BONUS_ID,
    .bonusIdWithExtWild = 2,
    .showsMultiplierText = true,
};

inline constexpr ChosenKindRules THORNQUAY_RULES_OF_FREE_SPINS{
    .className = "ThornquayExtendedWild",
    .setSpecialBonusId = &ThornquayExtendedWildMessages::SET_SPECIAL_BONUS_ID,
    .bonusIdWithExtWild = 7,
    .loopsForGood = false,
    .restartsInnerClips = false,
    .holdsWins = true,
};

/// 2: a wild on the third reel; 3: the wins' multiplier rises by one each spin up to 5; 4: it stands at 3.
class QuimbrelFeature final : public ChosenKindFeature, public QuimbrelFeatureMessages {
public:
    static constexpr int BONUS_ID_WITH_EXT_WILD = 2;

    explicit QuimbrelFeature(const FeatureContext& context)
        : ChosenKindFeature(QUIMBREL_RULES_OF_FREE_SPINS, context) {}
};

/// 7: a wild on the third reel, which the first win display waits for.
class ThornquayExtendedWild final : public ChosenKindFeature, public ThornquayExtendedWildMessages {
public:
    static constexpr int FREE_ROTATION_WITH_WILD_REEL_BONUS_ID = 7;

    explicit ThornquayExtendedWild(const FeatureContext& context)
        : ChosenKindFeature(THORNQUAY_RULES_OF_FREE_SPINS, context) {}
};

} // namespace solvenna::engine

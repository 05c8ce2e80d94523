// The games whose free-spin variants stand whole reels wild, each a row of `ExtendedWildRules`.
#pragma once

#include "engine/games/blocks/MirrowellExtendedWildMessages.h"
#include "engine/games/features/wildreels/ExtendedWildFeature.h"

namespace solvenna::engine {

namespace extendedwild {

/// The six variants from the first id: the middle reel; the outer and middle ones; the outer ones; the second and
/// fourth; the first; the last two.
inline constexpr std::string_view SIX_VARIANTS[] = {"2", "024", "04", "13", "0", "34"};
/// The three variants from id 4: the middle reel; the second and fourth; the outer and middle ones.
inline constexpr std::string_view THREE_VARIANTS[] = {"2", "13", "024"};

} // namespace extendedwild

struct Mirrowell2ExtendedWildMessages {
    /// Handled as Mirrowell's.
    static constexpr Message<> MSG_SET_WILDS{"Mirrowell2ExtendedWild.MSG_SET_WILDS"};
};

class MirrowellExtendedWild final : public ExtendedWildFeature {
public:
    static constexpr int BONUS_ID_OFFSET = 3;
    static constexpr int SYMBOL_EXTENDED_WILD_IDX = 14;
    static constexpr ExtendedWildRules RULES{
        .firstBonusId = BONUS_ID_OFFSET,
        .wildReels = extendedwild::SIX_VARIANTS,
        .endSymbol = SYMBOL_EXTENDED_WILD_IDX,
        .setWilds = &MirrowellExtendedWildMessages::MSG_SET_WILDS,
    };

    explicit MirrowellExtendedWild(const FeatureContext& context) : ExtendedWildFeature(RULES, context) {}
};

class Mirrowell2ExtendedWild final : public ExtendedWildFeature {
public:
    static constexpr ExtendedWildRules RULES = [] {
        ExtendedWildRules rules = MirrowellExtendedWild::RULES;
        rules.hidesReels = true;
        rules.setWilds = &Mirrowell2ExtendedWildMessages::MSG_SET_WILDS;
        return rules;
    }();

    explicit Mirrowell2ExtendedWild(const FeatureContext& context) : ExtendedWildFeature(RULES, context) {}
};

class DasterfolkExtendedWild final : public ExtendedWildFeature {
public:
    static constexpr int BONUS_ID_OFFSET = 11;
    static constexpr ExtendedWildRules RULES{
        .firstBonusId = BONUS_ID_OFFSET,
        .wildReels = extendedwild::SIX_VARIANTS,
        .intro = ExtendedWildRules::MC_EXTENDED_WILD_INTRO,
        .mutesEveryWildReel = true,
    };

    explicit DasterfolkExtendedWild(const FeatureContext& context) : ExtendedWildFeature(RULES, context) {}
};

class Dundelark2ExtendedWild final : public ExtendedWildFeature {
public:
    static constexpr int EXTENDED_WILD_PARTS_START_IDX = 12;
    static constexpr ExtendedWildRules RULES{
        .firstBonusId = 4,
        .wildReels = extendedwild::THREE_VARIANTS,
        .intro = ExtendedWildRules::MC_EXTENDED_WILD_INTRO,
        .standing = "WildExtended_loop",
        .standingOnWeb = "WildExtended_loop",
        .answersReelQuery = true,
        .endSymbol = EXTENDED_WILD_PARTS_START_IDX,
    };

    explicit Dundelark2ExtendedWild(const FeatureContext& context) : ExtendedWildFeature(RULES, context) {}

private:
    /// Its variants are its own, also in the lobby's gift spins.
    bool isGift() const override { return false; }
    /// Only after the reels sound again and the movers have taken their regular strips.
    void leaveEndSymbols(const std::function<void()>& quieten) override;
};

class OblundeExtendedWild final : public ExtendedWildFeature {
public:
    static constexpr std::string_view MC_EXTENDED_WILD2 = "WildExtended2";
    static constexpr ExtendedWildRules RULES{
        .firstBonusId = 4,
        .wildReels = extendedwild::THREE_VARIANTS,
        .intro = ExtendedWildRules::MC_EXTENDED_WILD_INTRO,
        .standing = MC_EXTENDED_WILD2,
        .standingOnWeb = "WildExtended",
        .answersReelQuery = true,
    };

    explicit OblundeExtendedWild(const FeatureContext& context) : ExtendedWildFeature(RULES, context) {}

private:
    /// Its variants are its own, also in the lobby's gift spins.
    bool isGift() const override { return false; }
};

} // namespace solvenna::engine

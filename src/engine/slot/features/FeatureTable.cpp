#include "engine/slot/features/FeatureTable.h"

namespace solvenna::engine {

namespace {

using enum FeatureRow::Options;

constexpr FeatureRow FEATURES[] = {
    {"CollectHobrenthFeature", IN_PANEL},
    {"ClockFeature", IN_PANEL},
    {"CollectFreespinWinsFeature", IN_PANEL, "CollectFreespins"},
    {"CollectPastrovelFeature", IN_PANEL, "CollectTable"},
    {"CollectCouponFeature", IN_PANEL},
    {"MultiplyFeature", IN_PANEL, "multipleFeature"},
    {"CollectDaysFeature", IN_PANEL, "CollectSpinsDaysFeature"},
    {"CollectKessabyFeature", IN_PANEL},
    {"CollectNoddlewickFeature", IN_PANEL, "CollectNoddlewicksFeature"},
    {"CollectNoddlewickFeature2", IN_PANEL},
    {"SelectSymbolsFeature"},
    {"ChangeSymbolsFeature"},
    {"CollectMovesFeature", IN_PANEL, "CollectSpinsMovesFeature"},
    {"CollectWezzlinFeature", IN_PANEL},
    {"CollectEmptySpinsFeature", IN_PANEL, "CollectMiniSlotFeature"},
    {"CollectMiniSlotFeature", IN_PANEL},
    {"CollectTrevaldeFeature", IN_PANEL},
    {"TransformSymbolsFeature", 0, "CollectTrevaldeFeature"},
    {"CollectRindlebackFeature", IN_PANEL},
    {"CollectQuandrelFeature", IN_PANEL},
    {"CollectWheelFortuneFeature", IN_PANEL},
    {"CollectNauvrelFeature", IN_PANEL},
    {"CollectTuvessleFeature", IN_PANEL},
    {"TuvessleMultiplierFeature", IN_PANEL, "CollectTuvessleFeature"},
    {"SplitFeature", IN_PANEL},
    {"JackpotFeature", IN_PANEL},
    {"CollectFemberloFeature", IN_PANEL},
    {"FreezingWildFeature", IN_PANEL},
    {"CollectKlenmarFeature", IN_PANEL},
    {"CollectTraskellBonusFeature", IN_PANEL | DRAWS_ON_HUD},
    {"CollectTraskellFSFeature", IN_PANEL},
    {"CollectWobberlinFeature", IN_PANEL},
    {"CollectTolmerrinFeature", IN_PANEL | DRAWS_ON_HUD},
    {"CollectCrandolphsFeature", IN_PANEL},
    {"WildFreespinsFeature"},
    {"CollectFesterlynFeature", IN_PANEL},
    {"BrumwichFeature"},
    {"SindraloFeature", IN_PANEL},
    {"FreespinsSolvennaFeature"},
    {"CollectTimerChestFeature", IN_PANEL},
    {"FenwarrowSymbolsFeature"},
    {"QuimbrelFeature"},
    {"FreespinsKastilooFeature"},
    {"HavelundFreezeSymbolFeature"},
    {"HavelundFreespinFeature", 0, "HavelundFreezeSymbolFeature"},
    {"TarrowmeldFeature"},
    {"OmbreskSymbolsFeature"},
    {"VelquistFeature"},
    {"YarvessaChariotFeature"},
    {"YarvessaFreezeSymbolsFeature"},
    {"TrundlemereFreezeSymbolsFeature"},
    {"FreespinsGostrelleFeature", IN_PANEL},
    {"CollectMorviqueFeature"},
    {"ChangeBetPopup"},
    {"RenquishJackpotFeature", IN_PANEL | OWN_JACKPOT},
    {"WimbletoftJackpotFeature", OWN_JACKPOT},
    {"CollectPennivale2Feature"},
    {"FreespinsPillowickFeature"},
    {"HaverlinNugdeFeature"},
    {"HaverlinTransformSymbols"},
    {"KlaxmereExtendedSymbol"},
    {"OrvendelSymbolsFeature"},
    {"HaskivoFeature"},
    {"ThornquayJackpotFeature"},
    {"ThornquayFreespinsPopup"},
    {"ThornquayExtendedWild"},
    {"FreespinsDravolineFeature"},
    {"GruntavelStikyWildsFeature"},
    {"TobbrickFreezedSymbols", IN_PLAIN_RESPINS},
    {"RuskabelStickyWildsFeature"},
    {"VormandaSymbolFeature"},
    {"NolbrechtSymbolsFeature"},
    {"NolbrechtFreespinsFeature"},
    {"SkedwynStickyWildsFeature"},
    {"SkedwynPopups"},
    {"BlenhookFeature"},
    {"JuvrenneFeature"},
    {"JuvrenneAdditionalSpinsFeature"},
    {"OblundeExtendedWild"},
    {"DasterfolkExtendedWild"},
    {"ChangeBetPopupYesNo"},
    {"TindlewopMovingWildsFeature"},
    {"MirrowellExtendedWild"},
    {"WezzlinStickyWildsFeature"},
    {"YembrookStickyWildsFeature"},
    {"PobstrakeCoinsFeature"},
    {"KevantheCoinsFeature"},
    {"BrimvoltGrandStickyWildsFeature"},
    {"SprocklinStickyWildsFeature"},
    {"QuillanderCoinsFeature"},
    {"ZallowynMovingWildsFeature"},
    {"WendropheFeature"},
    {"WendropheStickyWildsFeature"},
    {"QuorlashMovingWildsFeature"},
    {"KastilooWild2Feature"},
    {"JubbletonSpinningStreakFeature"},
    {"Dundelark2ExtendedWild"},
    {"FreespinsDravoline2Feature"},
    {"BramquistRespinFeature"},
    {"BramquistRevealFeature"},
    {"BramquistFreespinsIntroOutro"},
    {"LumbriskFeature"},
    {"FreespinsCobberlyFeature"},
    {"Mirrowell2ExtendedWild"},
    {"EpsworthFireballFeature"},
    {"GraddlowSpinningStreakFeature"},
};

constexpr FeatureRow FIXED_RESPINS[] = {
    {"TobbrickRespinFeature"}, {"VormandaRespinFeature"}, {"YarvessaRespinFeature"},
    {"HavelundRespinFeature"}, {"SculvaneRespinFeature"}, {"ExtraFixedRespinFeature", 0, "ExtraRespinAnimation"},
};

constexpr FeatureRow NUDGES[] = {
    {"NudgeFeature", 0, "AnimationNudge"},
    {"DasterfolkNudgeFeature"},
    {"BonusNudgeFeature"},
};

} // namespace

std::span<const FeatureRow> featureRows() {
    return FEATURES;
}

std::span<const FeatureRow> fixedRespinRows() {
    return FIXED_RESPINS;
}

std::span<const FeatureRow> nudgeRows() {
    return NUDGES;
}

} // namespace solvenna::engine

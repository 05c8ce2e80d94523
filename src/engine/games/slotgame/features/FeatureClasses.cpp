#include "engine/games/slotgame/features/FeatureClasses.h"

#include "engine/games/slotgame/bonus/base/BonusGameHolder.h"
#include "engine/games/slotgame/features/ChangeBetPopups.h"
#include "engine/games/slotgame/features/ChangeSymbolsFeature.h"
#include "engine/games/slotgame/features/FreezingWildFeature.h"
#include "engine/games/slotgame/features/GruntavelStikyWildsFeature.h"
#include "engine/games/slotgame/features/JackpotFeature.h"
#include "engine/games/slotgame/features/MultiplyFeature.h"
#include "engine/games/slotgame/features/RuskabelStickyWildsFeature.h"
#include "engine/games/slotgame/features/SelectSymbolsFeature.h"
#include "engine/games/slotgame/features/SplitFeature.h"
#include "engine/games/slotgame/features/TransformSymbolsFeature.h"
#include "engine/games/slotgame/features/WildFreespinsFeature.h"
#include "engine/games/slotgame/features/bramquist/BramquistFreespinsIntroOutro.h"
#include "engine/games/slotgame/features/bramquist/BramquistRespinFeature.h"
#include "engine/games/slotgame/features/bramquist/BramquistRevealFeature.h"
#include "engine/games/slotgame/features/brimvoltgrand/BrimvoltGrandStickyWildsFeature.h"
#include "engine/games/slotgame/features/clock/ClockFeature.h"
#include "engine/games/slotgame/features/collect/CollectCrandolphsFeature.h"
#include "engine/games/slotgame/features/collect/CollectFemberloFeature.h"
#include "engine/games/slotgame/features/collect/CollectKlenmarFeature.h"
#include "engine/games/slotgame/features/collect/CollectTraskellFSFeature.h"
#include "engine/games/slotgame/features/collect/CollectTrevaldeFeature.h"
#include "engine/games/slotgame/features/collect/SindraloFeature.h"
#include "engine/games/slotgame/features/nudge/BonusNudgeFeature.h"
#include "engine/games/slotgame/features/nudge/NudgeFeature.h"
#include "engine/games/slotgame/features/respins/ExtraFixedRespinFeature.h"
#include "engine/games/slotgame/features/respins/RespinVariants.h"
#include "engine/games/slotgame/features/skedwyn/SkedwynPopups.h"
#include "engine/games/slotgame/features/skedwyn/SkedwynStickyWildsFeature.h"
#include "engine/games/slotgame/features/sprocklin/SprocklinStickyWildsFeature.h"
#include "engine/games/slotgame/features/wendrophe/WendropheStickyWildsFeature.h"
#include "engine/games/slotgame/features/wezzlin/WezzlinStickyWildsFeature.h"
#include "engine/games/slotgame/features/yembrook/YembrookStickyWildsFeature.h"
#include "engine/games/slotgame/freerotation/CExtraFreeRotation.h"
#include "engine/games/slotgame/view/CSlots.h"
#include "platform/core/Value.h"

namespace solvenna::engine {

namespace {

/// A feature takes what it needs of the running slot from the context; one that needs none of it takes nothing.
template <class Feature>
Ref<CModule> construct(const FeatureContext& context) {
    if constexpr (std::is_constructible_v<Feature, const FeatureContext&>)
        return make<Feature>(context);
    else
        return make<Feature>();
}

// The bonus host and the free-spin mode are the slot's own, made through this table all the same.

template <>
Ref<CModule> construct<BonusGameHolder>(const FeatureContext& context) {
    return make<BonusGameHolder>(*context.layer, *context.hudView, context.reelsView);
}

template <>
Ref<CModule> construct<CExtraFreeRotation>(const FeatureContext& context) {
    return make<CExtraFreeRotation>(Value(), *context.hudView);
}

} // namespace

template <class Feature>
void FeatureClasses::add(std::string_view className) {
    factories_.emplace(className, &construct<Feature>);
}

const FeatureClasses& FeatureClasses::instance() {
    static const FeatureClasses classes;
    return classes;
}

Ref<CModule> FeatureClasses::create(std::string_view className, const FeatureContext& context) const {
    const auto found = factories_.find(className);
    if (found == factories_.end())
        throw Error("the game needs the class " + std::string(className) + ", which this build does not have");
    return found->second(context);
}

FeatureClasses::FeatureClasses() {
    // One line for each class, in any order: add<ClockFeature>("ClockFeature");
    add<GruntavelStikyWildsFeature>("GruntavelStikyWildsFeature");
    add<RuskabelStickyWildsFeature>("RuskabelStickyWildsFeature");
    add<SkedwynPopups>("SkedwynPopups");
    add<WezzlinStickyWildsFeature>("WezzlinStickyWildsFeature");
    add<SkedwynStickyWildsFeature>("SkedwynStickyWildsFeature");
    add<SprocklinStickyWildsFeature>("SprocklinStickyWildsFeature");
    add<WendropheStickyWildsFeature>("WendropheStickyWildsFeature");
    add<BrimvoltGrandStickyWildsFeature>("BrimvoltGrandStickyWildsFeature");
    add<YembrookStickyWildsFeature>("YembrookStickyWildsFeature");
    add<BonusGameHolder>("BonusGameHolder");
    add<CExtraFreeRotation>("CExtraFreeRotation");
    add<WildFreespinsFeature>("WildFreespinsFeature");
    add<FreezingWildFeature>("FreezingWildFeature");
    add<ClockFeature>("ClockFeature");
    add<SelectSymbolsFeature>("SelectSymbolsFeature");
    add<ChangeSymbolsFeature>("ChangeSymbolsFeature");
    add<TransformSymbolsFeature>("TransformSymbolsFeature");
    add<SplitFeature>("SplitFeature");
    add<BramquistFreespinsIntroOutro>("BramquistFreespinsIntroOutro");
    add<BramquistRespinFeature>("BramquistRespinFeature");
    add<BramquistRevealFeature>("BramquistRevealFeature");
    add<NudgeFeature>("NudgeFeature");
    add<BonusNudgeFeature>("BonusNudgeFeature");
    add<JackpotFeature>("JackpotFeature");
    add<MultiplyFeature>("MultiplyFeature");
    add<ChangeBetPopup>("ChangeBetPopup");
    add<ChangeBetPopupYesNo>("ChangeBetPopupYesNo");
    add<CollectCrandolphsFeature>("CollectCrandolphsFeature");
    add<CollectFemberloFeature>("CollectFemberloFeature");
    add<CollectKlenmarFeature>("CollectKlenmarFeature");
    add<CollectTraskellFSFeature>("CollectTraskellFSFeature");
    add<CollectTrevaldeFeature>("CollectTrevaldeFeature");
    add<SindraloFeature>("SindraloFeature");
    add<RespinFeature>("RespinFeature");
    add<FixedRespinFeature>("FixedRespinFeature");
    add<ExtraFixedRespinFeature>("ExtraFixedRespinFeature");
    add<TobbrickRespinFeature>("TobbrickRespinFeature");
    add<VormandaRespinFeature>("VormandaRespinFeature");
    add<YarvessaRespinFeature>("YarvessaRespinFeature");
    add<HavelundRespinFeature>("HavelundRespinFeature");
    add<SculvaneRespinFeature>("SculvaneRespinFeature");
}

} // namespace solvenna::engine

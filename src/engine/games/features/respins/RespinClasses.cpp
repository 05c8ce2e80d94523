// The respin modes: the plain one, the fixed ones and their variants.
#include "engine/games/features/respins/ExtraFixedRespinFeature.h"
#include "engine/games/features/respins/FixedRespinFeature.h"
#include "engine/games/features/respins/RespinFeature.h"
#include "engine/games/features/respins/RespinVariants.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

// Registers the respin modes by class name. The plain and the fixed mode are added by name alone,
// the other six with the phase FIXED_RESPINS and a number of their own, from 10 to 60. Five of
// those are aliases of one template, so a new variant needs its traits, its alias and its
// instantiation in RespinVariants.cpp before it can be added here.
const FeatureClasses::Family respins([](FeatureClasses& classes) {
    classes.add<RespinFeature>("RespinFeature");
    classes.add<FixedRespinFeature>("FixedRespinFeature");
    classes.add<ExtraFixedRespinFeature>({"ExtraFixedRespinFeature", FIXED_RESPINS, 60, 0, "ExtraRespinAnimation"});
    classes.add<TobbrickRespinFeature>({"TobbrickRespinFeature", FIXED_RESPINS, 10});
    classes.add<VormandaRespinFeature>({"VormandaRespinFeature", FIXED_RESPINS, 20});
    classes.add<YarvessaRespinFeature>({"YarvessaRespinFeature", FIXED_RESPINS, 30});
    classes.add<HavelundRespinFeature>({"HavelundRespinFeature", FIXED_RESPINS, 40});
    classes.add<SculvaneRespinFeature>({"SculvaneRespinFeature", FIXED_RESPINS, 50});
});

} // namespace

} // namespace solvenna::engine

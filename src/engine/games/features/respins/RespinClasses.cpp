// The respin modes: the plain one, the fixed ones and their variants.
#include "engine/games/features/respins/ExtraFixedRespinFeature.h"
#include "engine/games/features/respins/FixedRespinFeature.h"
#include "engine/games/features/respins/RespinFeature.h"
#include "engine/games/features/respins/RespinVariants.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family respins([](FeatureClasses& classes) {
    classes.add<RespinFeature>("RespinFeature");
    classes.add<FixedRespinFeature>("FixedRespinFeature");
    classes.add<ExtraFixedRespinFeature>("ExtraFixedRespinFeature");
    classes.add<TobbrickRespinFeature>("TobbrickRespinFeature");
    classes.add<VormandaRespinFeature>("VormandaRespinFeature");
    classes.add<YarvessaRespinFeature>("YarvessaRespinFeature");
    classes.add<HavelundRespinFeature>("HavelundRespinFeature");
    classes.add<SculvaneRespinFeature>("SculvaneRespinFeature");
});

} // namespace

} // namespace solvenna::engine

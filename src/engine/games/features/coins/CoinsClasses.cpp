// The coin throws of free spins: one implementation, a row for each game.
#include "engine/games/features/coins/CoinThrowsFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

/// Indexed by the bonus id; the game's pick bonus gives the ids 3 to 7.
constexpr int KEVANTHE_FEATURED_WILDS[] = {0, 0, 0, 14, 18, 22, 26, 30};

constexpr CoinThrowRules QUILLANDER{.className = "QuillanderCoinsFeature", .targetPoint = {214, 414}};
constexpr CoinThrowRules POBSTRAKE{.className = "PobstrakeCoinsFeature", .targetPoint = {233, 514}};
constexpr CoinThrowRules KEVANTHE{
    .className = "KevantheCoinsFeature", .targetPoint = {242, 404}, .featuredWildByBonusId = KEVANTHE_FEATURED_WILDS};

template <const CoinThrowRules& Rules>
Ref<CModule> coinThrows(const FeatureContext& context) {
    return make<CoinThrowsFeature>(Rules, context);
}

using enum FeaturePhase;

const FeatureClasses::Family coinThrowGames([](FeatureClasses& classes) {
    classes.add({QUILLANDER.className, WILDS, 90}, &coinThrows<QUILLANDER>);
    classes.add({POBSTRAKE.className, WILDS, 50}, &coinThrows<POBSTRAKE>);
    classes.add({KEVANTHE.className, WILDS, 60}, &coinThrows<KEVANTHE>);
});

} // namespace

} // namespace solvenna::engine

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

const FeatureClasses::Family coinThrowGames([](FeatureClasses& classes) {
    for (const auto& [rules, factory] :
         {std::pair{&QUILLANDER, &coinThrows<QUILLANDER>}, std::pair{&POBSTRAKE, &coinThrows<POBSTRAKE>},
          std::pair{&KEVANTHE, &coinThrows<KEVANTHE>}})
        classes.add(rules->className, factory);
});

} // namespace

} // namespace solvenna::engine

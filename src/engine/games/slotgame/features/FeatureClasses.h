// The one table through which the slot makes its features, respin modes, symbol handlers, the free-spin mode and the
// bonus host, by their class names. FeatureTable.h says which of them a game gets. Each family of features puts its
// classes in from its own file (see ClassTable.h); the slot's own modules are put in here.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/basecore/ClassTable.h"
#include "engine/games/slotgame/features/FeatureContext.h"
#include "platform/core/Value.h"

namespace solvenna::engine {

class CSlots;

class FeatureClasses : public ClassTable<FeatureClasses, CModule, const FeatureContext&> {
public:
    static const FeatureClasses& instance();

    using ClassTable::add;
    template <std::derived_from<CModule> Feature>
    void add(std::string_view className) {
        add(className, &construct<Feature>);
    }

private:
    FeatureClasses();

    /// Gives a feature whichever of these lists of arguments its constructor takes.
    template <class Feature>
    static Ref<CModule> construct(const FeatureContext& context) {
        CSlots& reels = context.reelsView;
        Container& layer = *context.layer;
        if constexpr (requires { Feature(context); })
            return make<Feature>(context);
        else if constexpr (requires { Feature(reels, layer); })
            return make<Feature>(reels, layer);
        else if constexpr (requires { Feature(reels, *context.hudController, layer); })
            return make<Feature>(reels, *context.hudController, layer);
        else if constexpr (requires { Feature(layer, *context.hudView, reels); })
            return make<Feature>(layer, *context.hudView, reels);
        else if constexpr (requires { Feature(Value(), *context.hudView); })
            return make<Feature>(Value(), *context.hudView);
        else if constexpr (requires { Feature(context.bonusId, reels); })
            return make<Feature>(context.bonusId, reels);
        else if constexpr (requires { Feature(layer); })
            return make<Feature>(layer);
        else if constexpr (requires { Feature(reels); })
            return make<Feature>(reels);
        else
            return make<Feature>();
    }
};

} // namespace solvenna::engine

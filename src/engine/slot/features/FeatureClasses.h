// The one table through which the slot makes its features, respin modes, symbol handlers, the free-spin mode and the
// bonus host, by their class names. FeatureTable.h says which of them a game gets. Each family of features puts its
// classes in from its own file (see ClassTable.h); the slot's own modules are put in here.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/basecore/ClassTable.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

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

    /// A feature takes what it needs of the running slot from the context; one that needs none of it takes nothing.
    template <class Feature>
    static Ref<CModule> construct(const FeatureContext& context) {
        if constexpr (std::is_constructible_v<Feature, const FeatureContext&>)
            return make<Feature>(context);
        else
            return make<Feature>();
    }
};

} // namespace solvenna::engine

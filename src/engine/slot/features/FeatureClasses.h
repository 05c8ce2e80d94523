// The one table through which the slot makes its features, respin modes, symbol handlers, the free-spin mode and the
// bonus host, by their class names. Each family of features puts its classes in from its own file (see ClassTable.h),
// a feature with its row (FeatureTable.h), which says when a game gets it and where it stands among the others:
//
//     classes.add<CollectTrevaldeFeature>({"CollectTrevaldeFeature", METERS, 170, IN_PANEL});
//     classes.add<TransformSymbolsFeature>({"TransformSymbolsFeature", METERS, 180, 0, "CollectTrevaldeFeature"});
//
// The slot's own modules are put in here.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/basecore/ClassTable.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/features/FeatureTable.h"

#include <vector>

namespace solvenna::engine {

class FeatureClasses : public ClassTable<FeatureClasses, CModule, const FeatureContext&> {
public:
    static const FeatureClasses& instance();

    using ClassTable::add;
    template <std::derived_from<CModule> Feature>
    void add(std::string_view className) {
        add(className, &construct<Feature>);
    }
    /// A feature that art switches on, with its row.
    void add(const FeatureRow& row, Factory factory) {
        add(row.className, factory);
        rows_.push_back(row);
    }
    template <std::derived_from<CModule> Feature>
    void add(const FeatureRow& row) {
        add(row, &construct<Feature>);
    }

    /// Every family's rows, in phase and rank.
    const std::vector<FeatureRow>& rows() const { return rows_; }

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

    std::vector<FeatureRow> rows_;
};

} // namespace solvenna::engine

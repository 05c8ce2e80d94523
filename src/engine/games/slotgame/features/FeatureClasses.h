// The one table through which the slot makes its features, respin modes, symbol handlers, the free-spin mode and the
// bonus host, by their class names. FeatureTable.h says which of them a game gets.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/slotgame/features/FeatureContext.h"

#include <map>

namespace solvenna::engine {

class FeatureClasses {
public:
    using Factory = Ref<CModule> (*)(const FeatureContext& context);

    static const FeatureClasses& instance();

    bool has(std::string_view className) const { return factories_.contains(className); }
    /// Throws an Error that names a class which is not in the table.
    Ref<CModule> create(std::string_view className, const FeatureContext& context) const;

private:
    FeatureClasses();

    template <class Feature>
    void add(std::string_view className);

    std::map<std::string_view, Factory> factories_;
};

} // namespace solvenna::engine

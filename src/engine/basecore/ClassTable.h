// A table from the class names that configurations give to factories of those classes. The slot makes its features
// and bonus games through one such table each, so it includes none of them. A family of games puts its classes in
// from a file of its own, by a registration at namespace scope:
//
//     const BonusClasses::Family pickGames([](BonusClasses& classes) {
//         classes.add<DrosselBonus>("DrosselBonus");
//         classes.add<CrandolphBonus>("CrandolphBonus");
//     });
//
// A table takes the classes of every family that is linked in when it is made, which is after `main` has begun. The
// library of the games is linked whole, so a family needs no other mention anywhere.
#pragma once

#include "platform/core/Error.h"
#include "platform/core/Object.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solvenna::engine {

template <class Table, class Base, class... Args>
class ClassTable {
public:
    using Factory = Ref<Base> (*)(Args...);

    /// Made once, at namespace scope, for each family of classes.
    class Family {
    public:
        explicit Family(void (*addClasses)(Table& table)) { families().push_back(addClasses); }
    };

    /// A name may come again with the class that it has already; with another class it is an error.
    void add(std::string_view className, Factory factory) {
        const auto [entry, added] = factories_.try_emplace(std::string(className), factory);
        if (!added && entry->second != factory)
            throw Error("two classes are registered as " + std::string(className));
    }

    bool has(std::string_view className) const { return factories_.contains(className); }

    /// Throws an Error that names a class which is not in the table.
    Ref<Base> create(std::string_view className, Args... args) const {
        const auto found = factories_.find(className);
        if (found == factories_.end())
            throw Error("the game needs the class " + std::string(className) + ", which this build does not have");
        return found->second(std::forward<Args>(args)...);
    }

protected:
    ClassTable() = default;

    void addFamilies(Table& table) {
        for (const auto addClasses : families())
            addClasses(table);
    }

private:
    // What the program was linked with, the same for every application that it runs.
    static std::vector<void (*)(Table&)>& families() {
        static std::vector<void (*)(Table&)> all;
        return all;
    }

    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace solvenna::engine

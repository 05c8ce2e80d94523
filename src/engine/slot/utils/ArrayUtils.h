// Searching, printing, joining and thinning out lists.
#pragma once

#include "platform/core/NumberText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace solvenna::engine {

// Offers list helpers that work on whatever the element type supports: contains needs equality,
// while print picks number, text or nested list at compile time.
struct ArrayUtils {
    template <class List, class Item>
    static bool contains(const List& list, const Item& item) {
        return std::find(std::begin(list), std::end(list), item) != std::end(list);
    }

    /// "[1, 2]", and for lists of lists "[[1], [2, 3]]".
    template <class T>
    static std::string print(const std::vector<T>& list) {
        std::string text;
        for (const T& item : list) {
            // Compares addresses, not values, so {1, 1} still gets its comma.
            if (&item != list.data())
                text += ", ";
            if constexpr (std::is_arithmetic_v<T>)
                text += numberText(item);
            else if constexpr (std::is_convertible_v<T, std::string_view>)
                text += item;
            else
                text += print(item);
        }
        return "[" + text + "]";
    }

    // The first list is taken by value, so the caller's own stays as it was unless moved in; the
    // others are appended in argument order.
    template <class T, class... Lists>
    static std::vector<T> concatSafe(std::vector<T> first, const Lists&... more) {
        (first.insert(first.end(), more.begin(), more.end()), ...);
        return first;
    }
};

struct VectorUtils {
    /// Leaves each value once, where it first occurs.
    template <class T>
    static void removeDuplicates(std::vector<T>& list) {
        std::vector<T> firsts;
        // {3, 1, 3, 2} becomes {3, 1, 2}. Each item is compared with those already kept, so the
        // time can grow with the square of the length, but no ordering or hash is needed.
        for (T& item : list)
            if (!ArrayUtils::contains(firsts, item))
                firsts.push_back(std::move(item));
        list = std::move(firsts);
    }
};

} // namespace solvenna::engine

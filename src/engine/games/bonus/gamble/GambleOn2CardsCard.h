// A playing card of the gamble.
#pragma once

#include "platform/core/Value.h"

namespace solvenna::engine {

struct GambleOn2CardsCard {
    /// From an object whose keys are "0", "1" and so on, the card drawn last first. Other keys are no cards.
    static std::vector<GambleOn2CardsCard> readList(const Value& list) {
        std::vector<GambleOn2CardsCard> cards;
        for (int index = 0; list[index].isObject(); ++index)
            cards.push_back({list[index]["suit"].integer(), list[index]["number"].integer()});
        return cards;
    }

    bool isRed() const { return suit < FIRST_BLACK_SUIT; }
    /// In art that has a frame for each card, suit by suit from the two to the ace.
    int frame() const { return toInt((suit - 1.0) * CARDS_IN_SUIT + face - 1); }

    static constexpr int FIRST_BLACK_SUIT = 3;
    static constexpr int CARDS_IN_SUIT = 13;

    int suit = 0;
    int face = 0;
};

} // namespace solvenna::engine

/*
 * Holds the kinds in one table and finds them by place or by the server's number.
 */
#include "engine/games/bonus/single/dasterfolk/bonus3/WinTypes.h"

#include "platform/core/Error.h"

#include <array>

namespace solvenna::engine::dasterfolk::bonus3 {

namespace {

// The order must match the ids, since characters are stored by the same place.
constexpr std::array<const WinType*, 4> TYPES{&TYPE_PICKS, &TYPE_COINS, &TYPE_MULTIPLIER, &TYPE_JACKPOT};

} // namespace

const WinType& getType(int index) {
    return *at(TYPES, index, "the kinds of prize");
}

const WinType* getTypeByIdxInResponse(int number) {
    // The server's 5 finds the multiplier; 2 finds nothing.
    for (const WinType* type : TYPES)
        if (type->typeIdxInResponse == number)
            return type;
    return nullptr;
}

bool countsPerLine(const WinType& type) {
    return type.id == TYPE_COINS.id || type.id == TYPE_JACKPOT.id;
}

} // namespace solvenna::engine::dasterfolk::bonus3

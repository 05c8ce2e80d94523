// The four kinds of prize of Dasterfolk's third bonus, in the order of the characters that count them.
#pragma once

#include <string>

namespace solvenna::engine::dasterfolk::bonus3 {

struct WinType {
    /// The frame label at which every icon shows this kind.
    const char* typeLabel;
    /// The kind's number in the server's items.
    int typeIdxInResponse;
    /// The place in the list: the character that counts it, and where its icon flies.
    int id;
    const char* flySound;
    const char* winSound;
};

inline constexpr WinType TYPE_PICKS{"picks", 3, 0, "bonus_fly2", "bonus_cow"};
inline constexpr WinType TYPE_COINS{"coins", 1, 1, "bonus_fly1", "bonus_pig"};
inline constexpr WinType TYPE_MULTIPLIER{"multiplier", 5, 2, "bonus_fly3", "bonus_sheep"};
inline constexpr WinType TYPE_JACKPOT{"jackpot", 6, 3, "bonus_pumpkin", "bonus_pig"};

/// Throws for 4 or more.
const WinType& getType(int index);
/// Null for a number that is no kind.
const WinType* getTypeByIdxInResponse(int number);
/// Coins and the jackpot are worth so much for each line.
bool countsPerLine(const WinType& type);

} // namespace solvenna::engine::dasterfolk::bonus3

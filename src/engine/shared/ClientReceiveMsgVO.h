// The named events that the engine raises for its host: `engine.on(ClientReceiveMsgVO::BIG_WIN, this, handler)`.
// The event's data is its payload, in which "coupon" stands for the four fields id;type;limit;value.
#pragma once

#include <array>
#include <string_view>

namespace solvenna::engine {

struct ClientReceiveMsgVO {
    /// balance;level;experience;win;full bet
    static constexpr std::string_view TOTAL_INFO = "TOTAL_INFO";
    /// The balance, with two decimals.
    static constexpr std::string_view BALANCE_UPDATE = "BALANCE_UPDATE";
    static constexpr std::string_view FREE_SPINS_START = "FREE_SPINS_START";
    static constexpr std::string_view BONUS_START = "BONUS_START";
    static constexpr std::string_view BONUS_FREE_SPINS_START = "BONUS_FREE_SPINS_START";
    static constexpr std::string_view BONUS_FREE_SPINS_FINISH = "BONUS_FREE_SPINS_FINISH";
    static constexpr std::string_view FREE_SPINS_GIFT_START = "FREE_SPINS_GIFT_START";
    static constexpr std::string_view FREE_SPINS_GIFT_SPIN = "FREE_SPINS_GIFT_SPIN";
    static constexpr std::string_view FREE_SPINS_END = "FREE_SPINS_END";
    /// Both: coupon;win
    static constexpr std::string_view FREE_SPINS_COUPON = "FREE_SPINS_COUPON";
    static constexpr std::string_view BONUS_GAME_END = "BONUS_GAME_END";
    /// All three: coupon;win;whether the win can be doubled
    static constexpr std::string_view BIG_WIN = "BIG_WIN";
    static constexpr std::string_view EXTRA_WIN = "EXTRA_WIN";
    static constexpr std::string_view MEGA_WIN = "MEGA_WIN";
    /// Badge names, joined by commas.
    static constexpr std::string_view BADGES = "BADGES";
    /// coupon;"new_level" or "badge"
    static constexpr std::string_view COUPONS = "COUPONS";
    static constexpr std::string_view NO_COINS = "NO_COINS";
    static constexpr std::string_view OUT_OF_COINS = "OUT_OF_COINS";
    static constexpr std::string_view MONEY_ERROR = "MONEY_ERROR";
    /// The error's text. It may also come while the game is loading, which then never completes.
    static constexpr std::string_view ERROR = "ERROR";
    /// The address of one of the game's own files that could not be loaded or read; the ERROR that says so follows.
    static constexpr std::string_view FILE_ERROR = "FILE_ERROR";
    static constexpr std::string_view OPEN_GAME_OPTIONS = "OPEN_GAME_OPTIONS";
    /// "1" or "0".
    static constexpr std::string_view VISIBLE_FEATURE_BTN = "SHOW_FEATURE_BTN";
    static constexpr std::string_view SHOW_FEATURE_ANI = "SHOW_FEATURE_ANI";
    /// JSON with "totalBets", "currentTotalBet", "autoSpins" and "currentAutoSpins".
    static constexpr std::string_view GAME_PARAMS = "GAME_PARAMS";
    static constexpr std::string_view GAME_INITIALIZED = "GAME_INITIALIZED";
    /// "true" or "false".
    static constexpr std::string_view DISABLE_BUY_BUTTON = "DISABLE_BUY_BUTTON";
    /// The win, with two decimals.
    static constexpr std::string_view JACKPOT = "JACKPOT";
    static constexpr std::string_view FIRST_WIN = "FIRST_WIN";
    static constexpr std::string_view RISK_OPEN = "RISK_OPEN";
    static constexpr std::string_view RISK_END = "RISK_END";
    static constexpr std::string_view COLLECT_URL = "COLLECT_URL";

    static constexpr std::array ALL{TOTAL_INFO,
                                    BALANCE_UPDATE,
                                    FREE_SPINS_START,
                                    BONUS_START,
                                    BONUS_FREE_SPINS_START,
                                    BONUS_FREE_SPINS_FINISH,
                                    FREE_SPINS_GIFT_START,
                                    FREE_SPINS_GIFT_SPIN,
                                    FREE_SPINS_END,
                                    FREE_SPINS_COUPON,
                                    BONUS_GAME_END,
                                    BIG_WIN,
                                    EXTRA_WIN,
                                    MEGA_WIN,
                                    BADGES,
                                    COUPONS,
                                    NO_COINS,
                                    OUT_OF_COINS,
                                    MONEY_ERROR,
                                    ERROR,
                                    FILE_ERROR,
                                    OPEN_GAME_OPTIONS,
                                    VISIBLE_FEATURE_BTN,
                                    SHOW_FEATURE_ANI,
                                    GAME_PARAMS,
                                    GAME_INITIALIZED,
                                    DISABLE_BUY_BUTTON,
                                    JACKPOT,
                                    FIRST_WIN,
                                    RISK_OPEN,
                                    RISK_END,
                                    COLLECT_URL};
};

} // namespace solvenna::engine

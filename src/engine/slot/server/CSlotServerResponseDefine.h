// The field names of the slot protocol.
#pragma once

#include <string_view>

namespace solvenna::engine {

// Holds compile-time constants and no state, so CSlotGameServerInterface can inherit the struct
// and write the names unqualified. Static constexpr members are implicitly inline, so the header
// needs no definitions in a source file, however often it is included. The text on the right is
// what has to agree with the server; the constant's own name can differ from it widely, as KEY
// does from "sessionid", so search for both when tracing a field.
struct CSlotServerResponseDefine {
    static constexpr std::string_view KEY = "sessionid";
    static constexpr std::string_view BET = "bet";
    // The same text as LINES below. The two must change together if the field is ever renamed.
    static constexpr std::string_view LINE_BET = "lines";
    static constexpr std::string_view BONUS = "bonus";
    static constexpr std::string_view BONUS_POSITION = "bonuspos";
    // Shares its text with OPTIONS, so in one object the two constants address the same field.
    static constexpr std::string_view BONUS_OPTIONS = "options";
    static constexpr std::string_view LAST = "restore";
    static constexpr std::string_view WIN = "win";
    static constexpr std::string_view FIRSTWIN = "firstwin";
    static constexpr std::string_view BALANCE = "balance";
    static constexpr std::string_view WHEELS = "wheels";
    static constexpr std::string_view WINPOS = "winpos";
    static constexpr std::string_view LINE = "Line";
    static constexpr std::string_view POSITION = "Position";
    static constexpr std::string_view RECURSION = "recursion";
    static constexpr std::string_view PSEUDO = "pseudo";
    static constexpr std::string_view TABLEWIN = "tablewin";
    static constexpr std::string_view GAMBLE = "gamble";
    static constexpr std::string_view WINJACKPOT = "winjackpot";
    static constexpr std::string_view DATA = "data";
    static constexpr std::string_view FEATURE = "feature";
    static constexpr std::string_view COUNTER = "counter";
    static constexpr std::string_view WINSCATTER = "winscatter";
    static constexpr std::string_view JACKPOT = "jackpot";
    // Differs from WIN only in the capital letter, so comparing names without regard to case would
    // merge the two fields.
    static constexpr std::string_view ONE_WIN = "Win";
    static constexpr std::string_view ERROR = "error";
    // The constant says step, but the field is called "version".
    static constexpr std::string_view STEP = "version";
    static constexpr std::string_view OPTIONS = "options";
    static constexpr std::string_view LINES = "lines";
    static constexpr std::string_view BETS = "bets";
    static constexpr std::string_view BONUS_KEY = "guid";
    static constexpr std::string_view BONUS_GAME_ID = "hash";
    static constexpr std::string_view DEFBET = "defbet";
    static constexpr std::string_view LASTBET = "lastbet";
    static constexpr std::string_view SCATTER = "scatter";
    static constexpr std::string_view WILD = "wild";
    static constexpr std::string_view BADGES = "badges";
    static constexpr std::string_view ACTION = "action";
    static constexpr std::string_view ACTION_TYPE = "actiontype";
    static constexpr std::string_view PARAM = "param";
    static constexpr std::string_view BIG_WIN_TYPE = "wt";
    static constexpr std::string_view BIG_WIN_DOUBLE = "isdouble";
    static constexpr std::string_view WIN_TYPE_BIG_WIN = "big";
    static constexpr std::string_view WIN_TYPE_EXTRA_BIG_WIN = "extra";
    static constexpr std::string_view WIN_TYPE_MEGA_BIG_WIN = "mega";
    static constexpr std::string_view IS_WIN_JACKPOT = "jwin";
    static constexpr std::string_view JACKPOT_VALUE = "jvalue";
};

} // namespace solvenna::engine

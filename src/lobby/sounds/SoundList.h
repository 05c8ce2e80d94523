// The names of the lobby's sounds: `dispatch(MsgDef::PLAY_SOUND, SoundList::SND_BUTTON_CLICK);`
#pragma once

#include <array>
#include <string_view>

namespace solvenna::lobby {

// Each text serves twice: SoundsManager builds the file path from it and stores the loaded sound
// under it. "buttonClick" is loaded from "sounds/buttonClick.mp3" and found again as
// "buttonClick", so a changed text needs a file of the new name.
struct SoundList {
    static constexpr std::string_view MUSIC_BG = "background";
    static constexpr std::string_view SND_BUTTON_CLICK = "buttonClick";
    static constexpr std::string_view SND_BONUS_CLICK = "bonusClick";
    static constexpr std::string_view SND_CATEGORY_BACK_CLICK = "categoryBack";
    static constexpr std::string_view SND_CATEGORY_FORWARD_CLICK = "categoryForward";
    static constexpr std::string_view SND_GAME_CLICK = "gameClick";
    static constexpr std::string_view SND_BUY_COINS_CLICK = "buyCoinsClick";
    static constexpr std::string_view SND_ALERT_SHOW = "alertShow";
    static constexpr std::string_view SND_BACK_TO_LOBBY = "backToLobby";
    static constexpr std::string_view SND_SHOW_PROMO = "showPromo";
    static constexpr std::string_view SND_START_DOWNLOAD = "startDownload";
    static constexpr std::string_view SND_WIN = "soundWin";

    // SoundsManager loads exactly the names in this array. A constant that is left out still
    // compiles, but its sound is not loaded and a request to play it stays silent. The background
    // music has to be listed too, since its arrival is what starts it when no game is shown.
    static constexpr std::array SOUNDS_ARRAY{MUSIC_BG,
                                             SND_BUTTON_CLICK,
                                             SND_BONUS_CLICK,
                                             SND_CATEGORY_BACK_CLICK,
                                             SND_CATEGORY_FORWARD_CLICK,
                                             SND_GAME_CLICK,
                                             SND_BUY_COINS_CLICK,
                                             SND_ALERT_SHOW,
                                             SND_BACK_TO_LOBBY,
                                             SND_SHOW_PROMO,
                                             SND_START_DOWNLOAD,
                                             SND_WIN};
};

} // namespace solvenna::lobby

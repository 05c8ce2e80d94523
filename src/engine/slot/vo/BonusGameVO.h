// One entry of a game's <bonus_games>: what to run when the server reports that bonus id.
#pragma once

#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace solvenna::engine {

class AutoCodedClassLoader;

/// The values of `BonusGameVO::Type`.
struct BonusGameTypes {
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view FREESPIN = "freeSpin";
    static constexpr std::string_view ALT_FREESPINS = "altFreeSpin";
    static constexpr std::string_view RESPIN = "respin";
    static constexpr std::string_view RESPIN_IN_FREESPIN = "respin_in_fs";
    static constexpr std::string_view RESPIN_FIXED = "respin_fixed";
    static constexpr std::string_view CLICK_ME = "clickMe";
    static constexpr std::string_view FEATURE = "feature";
};

/// The bonus id under which every game plays the lobby's gift of free spins.
inline constexpr std::string_view GIFT_BONUS_ID = "10";

struct BonusGameVO {
    bool isAnyOf(std::initializer_list<std::string_view> types) const {
        for (const std::string_view type : types)
            if (Type == type)
                return true;
        return false;
    }

    std::string Id;
    /// The bonus scene. Free spins without one run in the built-in mode.
    std::string Src;
    std::string Type{BonusGameTypes::NORMAL};
    std::vector<int> SkipSymbols;
    std::vector<int> ReelsNoSound;
    bool IsUnderHud = false;
    bool HideReels = false;
    bool IsSkipAll = false;
    bool IsSkipStopAni = false;
    bool FadeSounds = true;
    std::string ClassName;
    std::string MoverParams;
    bool needToCollectWinningsOnStartUp = false;
    bool NeedHideHud = false;
    bool HideBonusHud = false;
    /// On the desktop, the scene's movie, which the task loads in advance.
    Ref<AutoCodedClassLoader> Classes;
};

} // namespace solvenna::engine

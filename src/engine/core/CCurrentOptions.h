// The player's sound and screen switches, and the text form in which they travel over the host link.
#pragma once

#include "platform/core/Object.h"

#include <string>

namespace solvenna::engine {

class CCasinoSounds;
struct StartupParams;

/// The switches alone, apart from any mixer.
struct OptionSwitches {
    bool IsSound = true;
    bool IsSoundBg = true;
    bool IsFullScreen = false;

    /// Each is on exactly when its text is "true", in any case.
    void ReadFromObject(const StartupParams& params);

    /// "IsSound=true&IsFullScreen=false". The background switch is no part of it.
    std::string GetAsQueue() const;
    /// Switches that the text does not name keep their values.
    void ReadFromQueue(std::string_view queue);
};

class CCurrentOptions final : public Object, public OptionSwitches {
public:
    explicit CCurrentOptions(CCasinoSounds& mixer);

    /// Takes the switches, and tells the mixer of those that changed.
    void Apply(const OptionSwitches& options);
    void ApplyParam(bool isSound, bool isSoundBg, bool isFullScreen) { Apply({isSound, isSoundBg, isFullScreen}); }
    /// Takes the switches without telling the mixer.
    void Init(const OptionSwitches& options) { static_cast<OptionSwitches&>(*this) = options; }
    /// Tells the mixer of one switch: "IsSound" or "IsSoundBg".
    void ChangeOption(std::string_view id);

    /// The lobby has shown the game.
    bool ClientStartClicked = false;

private:
    Ref<CCasinoSounds> mixer_;
};

} // namespace solvenna::engine

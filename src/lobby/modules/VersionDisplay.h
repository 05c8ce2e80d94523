// Reads the build numbers of the lobby and of the running game, which the settings window shows.
#pragma once

#include "lobby/Framework.h"
#include "platform/core/NumberText.h"

namespace solvenna::lobby {

class AdvancedBinaryLoader;

class VersionDisplay : public Module {
public:
    static constexpr std::string_view VER_FILE = "ver.txt";

    void init() override;

    double lobbyBuild() const { return lobbyBuild_; }
    /// NaN while none is known.
    double gameBuild() const { return gameBuild_; }

private:
    void onMessage(const Envelope& msg);
    Weak<AdvancedBinaryLoader> readBuild(const std::string& url, double& build);
    void readGameBuild();
    void forgetGameBuild();

    Weak<AdvancedBinaryLoader> gameLoader_;
    double lobbyBuild_ = 1;
    double gameBuild_ = NOT_A_NUMBER;
};

} // namespace solvenna::lobby

/*
 * Loads the lobby's build number once at init, and the game's each time a game runs. The game's
 * number is forgotten when the game closes or another read begins.
 */
#include "lobby/modules/VersionDisplay.h"

#include "lobby/components/AdvancedBinaryLoader.h"
#include "lobby/def/MsgDef.h"
#include "lobby/modules/ResourcesLoader.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Strings.h"

namespace solvenna::lobby {

void VersionDisplay::init() {
    readBuild(concat(getModule<NetInfo>().localStatic, VER_FILE), lobbyBuild_);
    addListener(&VersionDisplay::onMessage);
}

void VersionDisplay::onMessage(const Envelope& msg) {
    if (msg.is(MsgDef::GAME_RUN))
        readGameBuild();
    else if (msg.is(MsgDef::GAME_CLOSE))
        forgetGameBuild();
}

// The callback writes through `build` when the load ends, so the variable must outlive the loader;
// both callers pass fields of this module.
Weak<AdvancedBinaryLoader> VersionDisplay::readBuild(const std::string& url, double& build) {
    const auto loader = make<AdvancedBinaryLoader>(this, AdvancedBinaryLoader::TYPE_NORMAL);
    loader->load(url, [&build](const Bytes& text) { build = toInt(text); });
    return loader;
}

void VersionDisplay::readGameBuild() {
    forgetGameBuild();
    const std::string config = getModule<WindowsClientManager>().getCurrentGameConfig();
    if (config.empty())
        return;
    // A configuration "games/a/config" gives "games/a/ver.txt". If the path can't be resolved, the
    // build stays NaN.
    if (const auto file =
            getModule<ResourcesLoader>().getResourcesDir().tryResolve(replaceFirst(config, "config", VER_FILE)))
        gameLoader_ = readBuild(file->url(), gameBuild_);
}

void VersionDisplay::forgetGameBuild() {
    // The pending load goes first, so that a late answer can't put the old game's number back.
    if (gameLoader_)
        gameLoader_->remove();
    gameBuild_ = NOT_A_NUMBER;
}

} // namespace solvenna::lobby

// The fixture for testing a module or an item: a running game's state, and a module manager on the stage that is
// stepped as the engine steps it. There is no configuration, task or session until the test supplies one.
#pragma once

#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoShared.h"
#include "platform/movie/Clip.h"
#include "support/RuntimeTest.h"

namespace solvenna::test {

/// A module that notes the messages it hears, and answers as the test says.
class SpyModule : public engine::CModule {
public:
    int ProcessMessage(const Envelope& msg) override;

    int count(const MessageId& message) const;

    std::vector<const MessageId*> heard;
    std::function<int(const Envelope&)> onMessage;
};

class ModuleTest : public RuntimeTest {
protected:
    ModuleTest();
    ~ModuleTest() override;

    engine::CModuleManager& manager() { return *manager_; }
    /// The first module of the manager.
    SpyModule& spy() { return *spy_; }

    /// Registers an asset whose root is this node of the movie format, such as R"({"frames": 10})".
    void addAsset(const std::string& name, std::string_view rootJson, int count = 1);
    /// Registers a silent sound of about that length with the game's mixer.
    void addSound(const std::string& name, Seconds length = 1s);
    /// The names of the sounds that are playing, the oldest first.
    std::vector<std::string> playingSounds();

    /// What the lobby has been sent, as "TYPE" or "TYPE payload".
    std::vector<std::string> lobbyEvents;

private:
    Ref<engine::RunningGame> game_;
    Ref<engine::CModuleManager> manager_;
    Ref<SpyModule> spy_;
};

/// A clip made from one node of the movie format.
Ref<Clip> clipOf(std::string_view nodeJson);
/// An MP3 file of silence.
std::string silentMp3(Seconds length);
/// Adds each event that is raised for the lobby on `root` to a list, as "TYPE" or "TYPE payload".
void recordLobbyEvents(DisplayObject& root, Owner owner, std::vector<std::string>& events);

} // namespace solvenna::test

/*
 * Sets up a running game's state with a module manager on the simulated stage, and takes it down
 * again. Each frame start steps the manager, then the clip player, then the asset updates, so a
 * test moves them all by running the loop. Assets and sounds are made in memory, from JSON text
 * and generated MP3 frames.
 */
#include "support/engine/ModuleTest.h"

#include "engine/basecore/MovieClipPlayer.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "platform/audio/Audio.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/movie/Movie.h"

namespace solvenna::test {

using namespace engine;

namespace {

Ref<Movie> movieOf(std::string_view rootJson) {
    return Movie::parse(concat("{\"root\": ", rootJson, "}"));
}

} // namespace

int SpyModule::ProcessMessage(const Envelope& msg) {
    // Keeps the address, not a copy: two messages are the same only if they are one MessageId
    // object, and count() compares addresses too.
    heard.push_back(&msg.id());
    return onMessage ? onMessage(msg) : 0;
}

int SpyModule::count(const MessageId& message) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), &message));
}

ModuleTest::ModuleTest()
    : game_(RunningGame::begin()),
      manager_(sim().stage().add<CModuleManager>(sim().loop().frameRate())),
      spy_(manager_->Add<SpyModule>()) {
    shared().deviceType = DeviceType::MOBILE;
    LobbyDataSender::bind(*manager_);
    recordLobbyEvents(*manager_, *game_, lobbyEvents);
    MovieClipPlayer::init();
    onFrameStart(*game_, [this] {
        manager_->Update();
        MovieClipPlayer::update();
        AssetManager::updateAssets();
    });
}

ModuleTest::~ModuleTest() {
    // It may refer to the test's local variables, which have gone.
    spy_->onMessage = nullptr;
    // The manager goes first, while the shared state, the assets and the game's scope still exist.
    manager_->dispose();
    manager_->removeFromParent();
    shared().dispose();
    AssetManager::dispose();
    game_->scope().close();
}

void ModuleTest::addAsset(const std::string& name, std::string_view rootJson, int count) {
    make<AssetLoader>()->adopt({.url = name, .count = count}, *movieOf(rootJson));
}

void ModuleTest::addSound(const std::string& name, Seconds length) {
    sounds().PushSound(Sound::fromMp3(silentMp3(length), name), name);
}

std::vector<std::string> ModuleTest::playingSounds() {
    std::vector<std::string> names;
    for (const auto& channel : sim().audio().channels())
        names.push_back(channel->sound().name());
    return names;
}

Ref<Clip> clipOf(std::string_view nodeJson) {
    return movieOf(nodeJson)->instantiate();
}

std::string silentMp3(Seconds length) {
    // Mono frames of 1152 samples at 32 kbit/s.
    constexpr double SAMPLES_PER_FRAME = 1152;
    constexpr std::size_t FRAME_BYTES = 104;
    std::string frame("\xFF\xFB\x10\xC0");
    frame.resize(FRAME_BYTES);
    std::string file;
    // Rounds up to whole frames: at 44100 samples a second, one second takes 39 frames, or 4056
    // bytes. A length of zero gives an empty string.
    for (double samples = 0; samples < length.count() * SAMPLE_RATE; samples += SAMPLES_PER_FRAME)
        file += frame;
    return file;
}

void recordLobbyEvents(DisplayObject& root, Owner owner, std::vector<std::string>& events) {
    for (const std::string_view type : ClientReceiveMsgVO::ALL)
        root.on(type, owner, [&events](const Event& event) {
            // The listener holds a reference, so the list must outlive it. An event without data
            // gets no trailing space.
            events.push_back(event.data.empty() ? event.type : event.type + " " + event.data);
        });
}

} // namespace solvenna::test

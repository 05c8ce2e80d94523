// Owns the language's content folder and the chain that fills it: the core archive, then the queued games one at a
// time, then the numbered update archives.
#pragma once

#include "lobby/Framework.h"
#include "lobby/components/FileLoader.h"
#include "lobby/components/ZipLoader.h"
#include "platform/core/OwnedCallback.h"

namespace solvenna {
class Sound;
}

namespace solvenna::lobby {

class AdvancedBinaryLoader;
class SOManager;
class UserInfo;

class ResourcesLoader : public Module {
public:
    using SoundCallback = OwnedCallback<const std::string&, Sound&>;

    void init() override;

    const File& getResourcesDir() const { return resourcesDir_.value(); }

    /// Whether the game's configuration file is there and the game is neither queued nor downloading.
    bool haveGame(const std::string& config) const;
    /// With `first`, the game is fetched next.
    void addGameToQueue(int gameId, bool first = false);
    /// Empties the game's folder.
    void removeGame(const std::string& config) const;
    /// Whether the address, as the game's engine loads it, is in the game's folder.
    bool holdsGameFile(const std::string& config, std::string_view address) const;
    void clearStorage() const;

    bool hasFiles(const std::vector<std::string>& names) const;
    void loadResources(const std::vector<std::string>& names);
    /// Loads a movie into the ResourcesManager's pool of that name: `"lobby_icons/151" + movieExtension()`.
    void loadResource(const std::string& name, OwnedCallback<> callback = {},
                      FileLoader::Priority priority = FileLoader::PRIORITY_CRITICAL);
    void loadMP3Resource(const std::string& soundName, const std::string& path, SoundCallback callback = {});

private:
    void onMessage(const Envelope& msg);
    void clearIfAddressChanged() const;
    void startChain();

    void startLoadGames();
    void loadCore();
    void checkGameQueue();
    void loadGame(int gameId);
    void tellFailure(ZipLoader::Outcome outcome) const;
    void loadUpdates();
    void onVersionFile(std::string_view text);
    void applyUpdatesUpTo(int lastVersion);
    void endUpdates();
    void checkForNewGame();

    Ref<ZipLoader> makePausableJob();
    void pauseJobs();
    void resumeJobs();
    bool isQueued(int gameId) const;
    void showProgress(int gameId, int percent) const;
    std::string addressOf(std::string_view name) const;
    std::string languageArchive(std::string_view name) const;

    Weak<UserInfo> user_;
    Weak<SOManager> settings_;
    std::optional<File> resourcesDir_;

    /// The game being fetched keeps its place here until its job ends.
    std::vector<int> loadingGameQueue_;
    std::optional<int> loadingGame_;
    Weak<ZipLoader> coreJob_;
    Weak<ZipLoader> gameJob_;
    Weak<ZipLoader> updateJob_;
    Weak<AdvancedBinaryLoader> versionLoader_;

    int lastUserLevel_ = 1;
    bool startLoad_ = false;
    bool initGamesLoaded_ = false;
    bool paused_ = false;
};

} // namespace solvenna::lobby

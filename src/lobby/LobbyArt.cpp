#include "lobby/LobbyArt.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/movie/Movie.h"
#include "platform/storage/Files.h"

namespace solvenna::lobby {

namespace {

class ArtLibrary {
public:
    ArtLibrary() { collect(runtime().files().application()); }

    Ref<Movie> movieWith(std::string_view className) {
        for (Entry& entry : entries_) {
            if (!entry.movie)
                entry.movie = Movie::parse(entry.file.read(), entry.file.path());
            if (entry.movie->has(className))
                return entry.movie;
        }
        return {};
    }

private:
    struct Entry {
        File file;
        Ref<Movie> movie;
    };

    void collect(const File& folder) {
        for (const File& file : folder.list()) {
            if (file.isFolder())
                collect(file);
            else if (file.path().ends_with(movieExtension()))
                entries_.push_back({file, {}});
        }
    }

    std::vector<Entry> entries_;
};

} // namespace

Ref<Clip> ArtClass::create() const {
    return movie->create(name);
}

std::optional<ArtClass> LobbyArt::find(std::string_view className) {
    if (const Ref<Movie> movie = runtime().state<ArtLibrary>().movieWith(className))
        return ArtClass{movie, std::string(className)};
    return {};
}

Ref<Clip> LobbyArt::create(std::string_view className) {
    if (const auto art = find(className))
        return art->create();
    throw Error(concat("the lobby's art has no class \"", className, '"'));
}

} // namespace solvenna::lobby

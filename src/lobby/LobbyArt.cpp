#include "lobby/LobbyArt.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/movie/Movie.h"
#include "platform/storage/Files.h"

#include <map>

namespace solvenna::lobby {

namespace {

/// A movie larger than this is a whole game's, such as the wheel's, which is read when the game first asks for it.
constexpr std::uint64_t LARGEST_READ_AHEAD = 128 * 1024;

class ArtLibrary {
public:
    ArtLibrary() { collect(runtime().files().application()); }

    void readAhead() {
        for (Entry& entry : entries_)
            if (entry.file.size() <= LARGEST_READ_AHEAD)
                read(entry);
    }

    /// The first movie that exports the name. Looking through the others by their text, and remembering the answer,
    /// leaves unread the movies that nothing has asked for yet.
    Ref<Movie> movieWith(std::string_view className) {
        if (const auto known = found_.find(className); known != found_.end())
            return known->second;
        Ref<Movie> movie = lookFor(className);
        found_.emplace(className, movie);
        return movie;
    }

private:
    struct Entry {
        File file;
        std::optional<Bytes> text{};
        Ref<Movie> movie{};
    };

    Ref<Movie> lookFor(std::string_view className) {
        for (Entry& entry : entries_) {
            if (!entry.movie) {
                if (!entry.text)
                    entry.text = entry.file.read();
                if (!Movie::mayExport(*entry.text, className))
                    continue;
                read(entry);
            }
            if (entry.movie->has(className))
                return entry.movie;
        }
        return {};
    }

    static void read(Entry& entry) {
        if (entry.movie)
            return;
        entry.movie =
            Movie::parse(entry.text ? *std::exchange(entry.text, std::nullopt) : entry.file.read(), entry.file.path());
    }

    void collect(const File& folder) {
        for (const File& file : folder.list()) {
            if (file.isFolder())
                collect(file);
            else if (file.path().ends_with(movieExtension()))
                entries_.push_back({file});
        }
    }

    std::vector<Entry> entries_;
    std::map<std::string, Ref<Movie>, std::less<>> found_;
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

void LobbyArt::readAhead() {
    runtime().state<ArtLibrary>().readAhead();
}

Ref<Clip> LobbyArt::create(std::string_view className) {
    if (const auto art = find(className))
        return art->create();
    throw Error(concat("the lobby's art has no class \"", className, '"'));
}

} // namespace solvenna::lobby

// The art that the application carries: every export of every movie in its folder, by class name.
//
//     const Ref<Clip> art = LobbyArt::create("windows.WindowOptionsGraphic");
#pragma once

#include "platform/movie/Clip.h"
#include <optional>

namespace solvenna {
class Movie;
}

namespace solvenna::lobby {

/// One export, from which any number of instances can be made.
struct ArtClass {
    Ref<Clip> create() const;

    Ref<Movie> movie;
    std::string name;
};

/// A movie is read when a name is first looked for in it, or when it is read ahead, and kept across lobby restarts.
struct LobbyArt {
    static std::optional<ArtClass> find(std::string_view className);
    /// Reads the movies of the lobby and its windows that are not read yet: a movie takes milliseconds to read, which
    /// the frame that first asks for it, such as the lobby's first or one that opens a window, cannot spare.
    static void readAhead();
    /// Throws if no movie exports it.
    static Ref<Clip> create(std::string_view className);
};

} // namespace solvenna::lobby

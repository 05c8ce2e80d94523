// A content movie, read once and shared: it makes any number of instances of its root and its exports, which may
// outlive it. docs/content.md describes the format.
//
//     const Ref<Movie> movie = Movie::parse(bytes, "lobby.movie");
//     addChild(movie->create("WindowSettings"));
#pragma once

#include "platform/core/Value.h"
#include "platform/movie/Clip.h"

namespace solvenna {

class Sound;

namespace movie {
struct Library;
}

class Movie final : public Object {
public:
    /// Throws an Error that gives the name, the place in the document and the cause.
    static Ref<Movie> parse(std::string_view bytes, std::string name = "movie");
    /// The same in two steps, for a reader that spreads a large movie over frames: the document's text parsed, which
    /// throws only for malformed text, and the movie read from that document. Both throw as `parse` does.
    static Value parseDocument(std::string_view bytes, const std::string& name = "movie");
    static Ref<Movie> read(const Value& document, std::string name = "movie");
    /// For the frame before the one that reads a document: loads the fonts of the first few looks of its texts, the
    /// dearest part of a text's first layout, so that the frame that reads it and the one that first shows its art need
    /// not. The rest are loaded in the frames after the reading, as they are for a movie read at once.
    static void readyTexts(const Value& document);

    /// Whether a document may export that name, told from its text without reading it: false only when it certainly
    /// has no such export. A library of many movies reads only those that can hold what is asked for.
    static bool mayExport(std::string_view bytes, std::string_view exportName);

    explicit Movie(std::unique_ptr<const movie::Library> library);
    ~Movie() override;

    const std::string& name() const;
    /// The stage that the art was drawn for.
    double width() const;
    double height() const;

    /// A new instance of the root, whose symbol is named after the movie's file; an empty clip if the movie has none.
    Ref<Clip> instantiate() const;

    bool has(std::string_view exportName) const;
    /// A new instance of an export. One that is not a clip comes as the only child of one. Throws if there is none.
    Ref<Clip> create(std::string_view exportName) const;
    /// The same, but as whatever it is: a button, a bitmap, a text.
    Ref<DisplayObject> createObject(std::string_view exportName) const;
    std::vector<std::string> exportNames() const;

    bool hasSound(std::string_view soundName) const;
    /// Throws if there is none.
    Ref<Sound> sound(std::string_view soundName) const;
    std::vector<std::string> soundNames() const;

private:
    std::unique_ptr<const movie::Library> library_;
};

} // namespace solvenna

#include "platform/movie/Movie.h"

#include "platform/core/Strings.h"
#include "platform/movie/ArtReader.h"
#include "platform/movie/MovieReader.h"

namespace solvenna {

namespace {

/// A font costs about a millisecond to load: the frame before the reading, which only takes the parsed document, has
/// room for this many.
constexpr std::size_t FONTS_READIED = 4;

std::string fileStem(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.find('.')));
}

Ref<Clip> instantiateAsClip(const movie::Node& node, std::string_view symbolName) {
    if (std::holds_alternative<std::shared_ptr<const movie::Timeline>>(node.art))
        return node.instantiate().as<Clip>();
    return make<Clip>(movie::Timeline::still(&node, std::string(symbolName)));
}

/// Whether one of the document's escapes could stand for a character of the name; otherwise a text equal to the name is
/// written as it is. A backslash comes only inside a text, so going from one escape to the next never starts in the
/// middle of one. The escape of a code, which may stand for anything, counts as a match.
bool mayEscapeInto(std::string_view bytes, std::string_view name) {
    constexpr std::string_view ESCAPES = "\"\\/bfnrt";
    constexpr std::string_view MEANINGS = "\"\\/\b\f\n\r\t";
    for (std::size_t at = bytes.find('\\'); at != std::string_view::npos; at = bytes.find('\\', at + 2)) {
        const std::size_t kind = at + 1 < bytes.size() ? ESCAPES.find(bytes[at + 1]) : std::string_view::npos;
        if (kind == std::string_view::npos || name.find(MEANINGS[kind]) != std::string_view::npos)
            return true;
    }
    return false;
}

template <class Table>
const auto& lookUp(const Table& table, std::string_view name, const std::string& movieName, const char* what) {
    const auto found = table.find(name);
    if (found == table.end())
        throw Error(movieName + " has no " + what + " \"" + std::string(name) + "\"");
    return found->second;
}

template <class Table>
std::vector<std::string> namesIn(const Table& table) {
    std::vector<std::string> names;
    for (const auto& entry : table)
        names.push_back(entry.first);
    return names;
}

} // namespace

Ref<Movie> Movie::parse(std::string_view bytes, std::string name) {
    const Value document = parseDocument(bytes, name);
    return read(document, std::move(name));
}

Value Movie::parseDocument(std::string_view bytes, const std::string& name) {
    try {
        return movie::parseDocument(bytes);
    } catch (const Error& error) {
        throw Error(name + ": " + error.what());
    }
}

Ref<Movie> Movie::read(const Value& document, std::string name) {
    try {
        auto library = std::make_unique<movie::Library>(movie::readLibrary(document, fileStem(name)));
        library->name = name;
        return make<Movie>(std::move(library));
    } catch (const Error& error) {
        throw Error(name + ": " + error.what());
    }
}

void Movie::readyTexts(const Value& document) {
    movie::readyTexts(document, FONTS_READIED);
}

bool Movie::mayExport(std::string_view bytes, std::string_view exportName) {
    return bytes.find(concat('"', exportName, '"')) != std::string_view::npos || mayEscapeInto(bytes, exportName);
}

Movie::Movie(std::unique_ptr<const movie::Library> library) : library_(std::move(library)) {}

Movie::~Movie() = default;

const std::string& Movie::name() const {
    return library_->name;
}

double Movie::width() const {
    return library_->size.x;
}

double Movie::height() const {
    return library_->size.y;
}

Ref<Clip> Movie::instantiate() const {
    return library_->root ? instantiateAsClip(*library_->root, {}) : make<Clip>();
}

bool Movie::has(std::string_view exportName) const {
    return library_->exports.contains(exportName);
}

Ref<Clip> Movie::create(std::string_view exportName) const {
    return instantiateAsClip(lookUp(library_->exports, exportName, name(), "export"), exportName);
}

Ref<DisplayObject> Movie::createObject(std::string_view exportName) const {
    return lookUp(library_->exports, exportName, name(), "export").instantiate();
}

std::vector<std::string> Movie::exportNames() const {
    return namesIn(library_->exports);
}

bool Movie::hasSound(std::string_view soundName) const {
    return library_->sounds.contains(soundName);
}

Ref<Sound> Movie::sound(std::string_view soundName) const {
    return lookUp(library_->sounds, soundName, name(), "sound");
}

std::vector<std::string> Movie::soundNames() const {
    return namesIn(library_->sounds);
}

} // namespace solvenna

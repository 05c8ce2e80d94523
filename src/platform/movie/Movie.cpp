#include "platform/movie/Movie.h"

#include "platform/movie/MovieReader.h"

namespace solvenna {

namespace {

std::string fileStem(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.find('.')));
}

Ref<Clip> instantiateAsClip(const movie::Node& node, std::string_view symbolName) {
    if (std::holds_alternative<std::shared_ptr<const movie::Timeline>>(node.art))
        return node.instantiate().as<Clip>();
    return make<Clip>(movie::Timeline::still(&node, std::string(symbolName)));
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
    try {
        auto library = std::make_unique<movie::Library>(movie::readLibrary(bytes, fileStem(name)));
        library->name = name;
        return make<Movie>(std::move(library));
    } catch (const Error& error) {
        throw Error(name + ": " + error.what());
    }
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

/*
 * Finds a movie by trying the forms of its file name in turn, and then hands out clips, sounds and
 * factories from it. The constructor starts the first attempt, and a failed load calls tryNextForm
 * again until a form loads or none is left. The lookups by name ask the current loader for its
 * movie each time, so they find nothing while there is none.
 */
#include "engine/core/loader/AutoCodedClassLoader.h"

#include "engine/core/EngineCore.h"
#include "engine/core/loader/CCodedClassLoader.h"
#include "engine/core/loader/CasinoDecoder.h"
#include "platform/audio/Sound.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Strings.h"
#include "platform/movie/Movie.h"

namespace solvenna::engine {

AutoCodedClassLoader::AutoCodedClassLoader(Owner owner, ILoadManager& queue, std::string baseName, FileCallback onError)
    : queue_(queue),
      baseName_(std::move(baseName)),
      onError_(ownedBy(owner, std::move(onError))),
      nextForm_(CasinoDecoder::firstMovieForm()) {
    tryNextForm();
}

AutoCodedClassLoader::~AutoCodedClassLoader() = default;

void AutoCodedClassLoader::tryNextForm() {
    // When the forms run out, the queue is stopped before the error callback runs.
    if (nextForm_ >= CasinoDecoder::GetSWFLen()) {
        queue_->StopLoading();
        onError_(baseName_);
        return;
    }
    // The number moves on before the load starts, so a failure goes to the next form instead of
    // repeating this one.
    const int form = nextForm_++;
    loader_ = make<CCodedClassLoader>(
        this, *queue_, CasinoDecoder::GenSWFName(baseName_, form), [this](const std::string&) { tryNextForm(); }, form);
}

bool AutoCodedClassLoader::hasClass(std::string_view name) const {
    const Ref<Movie> movie = GetLoaderInfo();
    // A sound counts too, so a true answer does not promise that GetClass or create finds
    // something.
    return movie && (movie->has(name) || movie->hasSound(name));
}

AutoCodedClassLoader::ArtClass AutoCodedClassLoader::GetClass(std::string_view name) const {
    const Ref<Movie> movie = GetLoaderInfo();
    if (!movie || !movie->has(name))
        return {};
    // The factory shares ownership of the movie and keeps its own copy of the name, since the view
    // may not outlive this call.
    return [movie, exportName = std::string(name)] { return movie->create(exportName); };
}

AutoCodedClassLoader::ArtClass AutoCodedClassLoader::GetSafeClass(std::string_view name) const {
    ArtClass found = GetClass(name);
    // The empty result is still returned after the report, so callers must test it.
    if (!found)
        EngineCore::ReportError(concat("Class ", name, " not found"));
    return found;
}

Ref<Clip> AutoCodedClassLoader::create(std::string_view name) const {
    const ArtClass found = GetClass(name);
    return found ? found() : nullptr;
}

Ref<Sound> AutoCodedClassLoader::GetSound(std::string_view name) const {
    const Ref<Movie> movie = GetLoaderInfo();
    return movie && movie->hasSound(name) ? movie->sound(name) : nullptr;
}

Ref<Clip> AutoCodedClassLoader::GetDisplayObject() const {
    return loader_->GetDisplayObject();
}

Ref<Movie> AutoCodedClassLoader::GetLoaderInfo() const {
    return loader_->GetLoaderInfo();
}

void AutoCodedClassLoader::Unload() {
    loader_->Unload();
}

void AutoCodedClassLoader::Reload() {
    loader_->Reload();
}

} // namespace solvenna::engine

// Loads a movie by its base name through a queue, and makes what the movie exports. Until it has loaded, and after
// `Unload`, it has nothing.
#pragma once

#include "engine/basecore/loader/CBinDataClassLoader.h"

namespace solvenna::engine {

class CCodedClassLoader;

class AutoCodedClassLoader final : public Object {
public:
    /// Makes a new instance at each call. Empty for a class that does not exist.
    using ArtClass = std::function<Ref<Clip>()>;

    /// A movie that is missing or damaged stops the whole queue; `onError` then gets the base name.
    AutoCodedClassLoader(Owner owner, ILoadManager& queue, std::string baseName, FileCallback onError = {});
    ~AutoCodedClassLoader() override;

    bool hasClass(std::string_view name) const;
    ArtClass GetClass(std::string_view name) const;
    /// Also reports a missing class to the host.
    ArtClass GetSafeClass(std::string_view name) const;

    /// Each is empty when the movie has no such thing.
    Ref<Clip> create(std::string_view name) const;
    Ref<Sound> GetSound(std::string_view name) const;
    Ref<Clip> GetDisplayObject() const;
    Ref<Movie> GetLoaderInfo() const;

    void Unload();
    /// Loads the movie anew from the bytes that were kept.
    void Reload();

private:
    void tryNextForm();

    Ref<ILoadManager> queue_;
    std::string baseName_;
    FileCallback onError_;
    int nextForm_;
    Ref<CCodedClassLoader> loader_;
};

} // namespace solvenna::engine

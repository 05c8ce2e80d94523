// Takes one file through a load queue and reads it as a movie.
#pragma once

#include "engine/basecore/loader/CLoadManager.h"

namespace solvenna {
class Clip;
class Movie;
class Sound;
} // namespace solvenna

namespace solvenna::engine {

class CBinDataClassLoader : public Object {
public:
    /// `onError` hears of a file that never came and of one that is no movie. It ends with `owner`.
    CBinDataClassLoader(Owner owner, ILoadManager& queue, std::string fileName, FileCallback onError);

    /// Both are empty while no movie is loaded. The root is stopped.
    const Ref<Movie>& GetLoaderInfo() const { return movie_; }
    Ref<Clip> GetDisplayObject();
    void Unload();

protected:
    /// The file has come. It stays in flight until `done` is called.
    virtual void Init(const Bytes& bytes, Callback done);
    /// False when the bytes are no movie: that is reported like a file that never came.
    bool loadMovie(const Bytes& bytes);

private:
    Weak<ILoadManager> queue_;
    std::string fileName_;
    FileCallback onError_;
    Ref<Movie> movie_;
    Ref<Clip> root_;
};

} // namespace solvenna::engine

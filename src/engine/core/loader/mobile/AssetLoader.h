// One asset: a movie that is fetched and read once, and a pool of instances of its root. The registry owns it. Movies
// that arrive together are read in turn, a share of them in each frame.
//
//     const auto loader = make<AssetLoader>();
//     loader->onSettled(this, [this] { start(); });
//     loader->load({.url = shared().CasinoConfig->contentUrl(src)});
#pragma once

#include "engine/core/loader/mobile/AssetVO.h"
#include "platform/core/Signal.h"
#include "platform/core/Value.h"
#include "platform/movie/Clip.h"
#include "platform/net/Http.h"

#include <optional>

namespace solvenna {
class Bitmap;
class Image;
class Movie;
} // namespace solvenna

namespace solvenna::engine {

class AssetLoader final : public Object {
public:
    /// More than any game needs; a count beyond it is taken for a damaged configuration.
    static constexpr int MAX_INSTANCES = 1000;

    AssetLoader();
    ~AssetLoader() override;

    /// Registers the asset under its name at once, and fetches it. Throws for an empty address.
    void load(AssetVO record);
    /// The same for a movie that is at hand; its instances are there on return.
    void adopt(AssetVO record, Movie& movie);

    AssetVO& assetVO() { return record_; }
    bool isLoading() const { return fetch_.isActive() || refill_.isActive(); }
    bool hasFailed() const { return !failure_.empty(); }
    /// It came and cannot serve, where an absent file does not come at all.
    bool cameDamaged() const { return hasFailed() && damaged_; }

    /// Empty until it has come.
    const Ref<Movie>& movie() const { return movie_; }

    int instanceCount() const { return countOf(contents_); }
    /// Null when there is no such instance. A new one is stopped on its first frame.
    Clip* getContent(int instance = 0) const;
    /// The first instance that has not been placed, or was taken off again.
    Clip* getSpareContent() const;
    /// One outside the pool; empty until the movie has come.
    Ref<Clip> newInstance() const;

    /// A clip that shows the picture which all clones share; an empty one while there is nothing to draw.
    Ref<Clip> getClone();
    /// Brings that picture up to date, unless the first instance is hidden or has been taken off its parent.
    void update();

    /// Forgets the instances and sets the count to 0.
    void unloadContent();
    /// Fills the pool up to `assetVO().count`, by the next frame. A count of 0 is complete at once.
    void reloadContent();
    void increaseAssetsCount(int addValue = 0);

    /// Abandons what is under way.
    void close();
    void dispose();

    /// Calls back once, at the next `complete` or `failed`.
    Connection onSettled(Owner owner, Callback callback);

    /// The pool has been filled.
    Signal<> complete;
    /// The file is missing or is no movie. The asset stays registered, without instances.
    Signal<const std::string&> failed;
    Signal<const LoadProgress&> progress;

private:
    void enroll(AssetVO record);
    void readInTurn(const Bytes& bytes);
    void read();
    void fillPool();
    void fail(std::string_view cause = {});
    void settle();
    void drawPicture(Clip& source);
    void growPicture(const Rect& area);

    AssetVO record_;
    Ref<Movie> movie_;
    /// The movie's text, parsed, until its art has been read from it.
    std::optional<Value> document_;
    std::string failure_;
    bool damaged_ = false;
    std::vector<Ref<Clip>> contents_;
    /// The parent of the instances that have never been placed.
    Ref<Container> shelf_;
    Ref<Image> picture_;
    /// What the picture covers, in the first instance's own space.
    Rect pictureArea_;
    /// The bitmaps of the clones that show it.
    std::vector<Weak<Bitmap>> clones_;
    Connection fetch_;
    Connection parse_;
    Connection refill_;
    Signal<> settled_;
};

} // namespace solvenna::engine

#include "engine/core/loader/mobile/AssetLoader.h"

#include "engine/basecore/loader/CBinLoader.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "platform/core/FrameShare.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/core/SideJobs.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/Movie.h"

#include <cmath>

namespace solvenna::engine {

namespace {

/// A game's files arrive together. Read in one frame, they would hold it up for tens of milliseconds, so each frame
/// reads its share of them and leaves the rest, in turn, to the frames after it. A movie is read in two turns, its text
/// parsed and then its art read from that, each weighing half the file, so that a large one spreads over two frames.
/// The text is parsed beside the loop from the moment it comes, and its turn, in a later frame, only takes what was
/// parsed: the turns keep their pace, and the frames spend on the art alone.
/// The fonts of the movies' texts take their turns in the same share.
///
/// What a file costs beyond its bytes (its completion, its pool), counted as bytes: a game has dozens of small ones.
constexpr std::size_t WEIGHT_OF_A_FILE = 1536;

int pictureSide(double length) {
    return toInt(std::min<double>(length, Image::MAX_SIDE));
}

Rect pictureBounds(const Clip& source) {
    const Rect bounds = source.localBounds();
    return {std::ceil(bounds.x), std::ceil(bounds.y), std::ceil(bounds.width), std::ceil(bounds.height)};
}

} // namespace

AssetLoader::AssetLoader() : shelf_(make<Container>()) {}
AssetLoader::~AssetLoader() = default;

void AssetLoader::enroll(AssetVO record) {
    if (record.url.empty())
        throw Error("Load address can not be empty.");
    record_ = std::move(record);
    record_.name = ResourcesManager::createAssetName(record_.url);
    failure_.clear();
    AssetManager::saveAsset(record_.name, *this);
}

void AssetLoader::load(AssetVO record) {
    enroll(std::move(record));
    parse_.cancel();
    fetch_.replace(CBinLoader::load(
        this, record_.url, [this](const Bytes& bytes) { readInTurn(bytes); }, [this](const std::string&) { fail(); },
        [this](const LoadProgress& done) { progress.emit(done); }));
}

void AssetLoader::adopt(AssetVO record, Movie& movie) {
    enroll(std::move(record));
    movie_ = movie;
    fillPool();
}

/// Both turns come in later frames: the parse's never in the frame that the file came in, so that the thread has that
/// frame's rest to do it, and the read's after it. Letting go of the parse's turn (a close, a reload) lets go of the
/// parse: the thread skips it if it has not begun it.
void AssetLoader::readInTurn(const Bytes& bytes) {
    FrameShare& share = FrameShare::ofReading();
    const std::size_t parseWeight = WEIGHT_OF_A_FILE + bytes.size() - bytes.size() / 2;
    auto parsing =
        SideJobs::ofRuntime().start<Value>([bytes, url = record_.url] { return Movie::parseDocument(bytes, url); });
    parse_.replace(share.runLater(this, parseWeight, [this, parsing = std::move(parsing)] {
        try {
            document_ = parsing->take();
            Movie::readyTexts(*document_);
        } catch (const Error& error) {
            document_.reset();
            // Nothing is left to read, and the loader has stopped loading by the time it tells of the failure.
            fetch_.cancel();
            fail(error.what());
        }
    }));
    fetch_.replace(share.runLater(this, bytes.size() / 2, [this] { read(); }));
}

/// Nothing is left to read when the text did not parse: that has failed already.
void AssetLoader::read() {
    if (!document_)
        return;
    const Value document = *std::exchange(document_, std::nullopt);
    try {
        movie_ = Movie::read(document, record_.url);
    } catch (const Error& error) {
        fail(error.what());
        return;
    }
    fillPool();
}

void AssetLoader::fillPool() {
    if (!movie_ || record_.count > MAX_INSTANCES) {
        fail(movie_ ? "too many instances" : "there is no movie");
        return;
    }
    while (instanceCount() < record_.count)
        contents_.emplace_back(shelf_->addChild(newInstance()));
    settle();
}

Ref<Clip> AssetLoader::newInstance() const {
    if (!movie_)
        return nullptr;
    Ref<Clip> instance = movie_->instantiate();
    instance->gotoAndStop(1);
    return instance;
}

void AssetLoader::fail(std::string_view cause) {
    // A file that came but cannot serve says why; the line after it is the same for every failure.
    if (!cause.empty())
        logLine(concat(record_.url, ": ", cause));
    damaged_ = !cause.empty();
    failure_ = "Can not loaded asset by URl = " + record_.url;
    logLine(failure_);
    failed.emit(failure_);
    settled_.emit();
}

void AssetLoader::settle() {
    failure_.clear();
    complete.emit();
    settled_.emit();
}

Connection AssetLoader::onSettled(Owner owner, Callback callback) {
    return callback ? settled_.once(owner, std::move(callback)) : Connection();
}

Clip* AssetLoader::getContent(int instance) const {
    return hasIndex(contents_, instance) ? contents_[static_cast<std::size_t>(instance)].get() : nullptr;
}

Clip* AssetLoader::getSpareContent() const {
    for (const Ref<Clip>& instance : contents_)
        if (!instance->parent() || instance->parent() == shelf_.get())
            return instance.get();
    return nullptr;
}

Ref<Clip> AssetLoader::getClone() {
    auto clone = make<Clip>();
    Clip* source = getContent();
    if (source && !picture_)
        drawPicture(*source);
    if (source && picture_) {
        Bitmap& picture = clone->add<Bitmap>(picture_);
        picture.setPosition(pictureArea_.topLeft());
        std::erase_if(clones_, [](const Weak<Bitmap>& shown) { return !shown; });
        clones_.emplace_back(&picture);
    }
    return clone;
}

void AssetLoader::update() {
    if (Clip* source = getContent(); picture_ && source && source->visible() && source->parent())
        drawPicture(*source);
}

void AssetLoader::drawPicture(Clip& source) {
    const Rect bounds = pictureBounds(source);
    if (bounds.isEmpty() || source.bounds().isEmpty()) {
        // The clones made so far keep what they show; the next one starts a picture of its own.
        picture_.reset();
        clones_.clear();
        return;
    }
    if (!picture_ || !pictureArea_.contains(bounds))
        growPicture(picture_ ? pictureArea_.united(bounds) : bounds);
    picture_->redraw(source,
                     Matrix::translation(-pictureArea_.x, -pictureArea_.y).scaled(source.scaleX(), source.scaleY()));
}

/// The first instance reaches past the picture, as a burst that spreads out from its first frame does: every clone
/// takes a picture of the larger area, so that what lies outside the first frame's is not cut off.
void AssetLoader::growPicture(const Rect& area) {
    pictureArea_ = area;
    picture_ = make<Image>(pictureSide(area.width), pictureSide(area.height));
    for (const Weak<Bitmap>& shown : clones_)
        if (shown) {
            shown->setImage(picture_);
            shown->setPosition(area.topLeft());
        }
}

void AssetLoader::unloadContent() {
    record_.count = 0;
    contents_.clear();
    shelf_->removeAllChildren();
}

void AssetLoader::reloadContent() {
    if (record_.count < 1)
        complete.emit();
    else if (!isLoading())
        refill_ = callNextFrame(this, [this] { fillPool(); });
}

void AssetLoader::increaseAssetsCount(int addValue) {
    if (addValue < 1) {
        complete.emit();
        return;
    }
    record_.count += addValue;
    reloadContent();
}

void AssetLoader::close() {
    scope().cancelAll();
}

void AssetLoader::dispose() {
    scope().close();
    unloadContent();
    picture_.reset();
    movie_.reset();
}

} // namespace solvenna::engine

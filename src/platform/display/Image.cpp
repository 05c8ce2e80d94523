/*
 * Records what is drawn into an image as a list of layers and derives the rest on demand.
 * `describe` joins the layers into one clipped drawing, and `surface` paints that drawing into
 * pixels; both results are kept until `changed` drops them and tells the bitmaps that show the
 * image. A `redraw` only notes its source, and `catchUp` turns it into a layer before the layers
 * are next used. When layers or filters pile up, `bake` replaces them with their own pixels.
 */
#include "platform/display/Image.h"

#include "platform/display/Bitmap.h"
#include "platform/display/render/Codecs.h"
#include "platform/display/render/Drawing.h"
#include "platform/display/render/Painter.h"

#include <fmt/core.h>

namespace solvenna {

namespace {

/// Past these, an image that is drawn into again and again without being cleared is turned into pixels.
constexpr int MOST_LAYERS = 256;
// Both limits apply to the counts in `Content`, not to the length of the layer list.
constexpr int MOST_FILTERS = 12;

render::Placed describeUnplaced(const DisplayObject& source, const Matrix& matrix, const ColorTransform& color) {
    render::Placed placed = source.describeUnplaced();
    placed.matrix = matrix;
    placed.setLook(source.filters(), color);
    return placed;
}

render::SharedDrawing filtered(render::SharedDrawing drawing, const FilterList& filters, const Rect& area) {
    // The drawing is clipped before the filters get it, so what lies outside the image does not
    // take part in them.
    render::Placed placed{.drawing = render::Drawing::clipped(std::move(drawing), area)};
    placed.setLook(filters, {});
    placed.seal();
    return render::Drawing::of({std::move(placed)});
}

} // namespace

struct Image::Content {
    /// What `redraw` was last asked for, as long as nothing else has touched the image since.
    struct Subject {
        // Remembering the last source does not keep it alive; `pending` does that, and only until
        // `catchUp`.
        Weak<DisplayObject> source;
        std::uint64_t revision = 0;
        Matrix matrix;
        FilterList filters;
    };

    // The oldest comes first, and `lay` adds at the back.
    std::vector<render::Placed> layers;
    // Also counts the layers inside images drawn into this one, and is not lowered when `reset`
    // folds the list into a single layer.
    int layersDrawn = 0;
    int filtersApplied = 0;
    Subject subject;
    /// The subject's source, kept alive until it has been drawn.
    Ref<DisplayObject> pending;
    /// Made from the layers when asked for.
    std::optional<render::SharedDrawing> drawing;
    std::shared_ptr<const render::Surface> pixels;

    void reset(render::SharedDrawing only) { layers = {render::place(std::move(only))}; }

    void catchUp(const Rect& area) {
        if (!pending)
            return;
        // `pending` is emptied before the source is described, so catching up again in the
        // meantime returns at once. The local reference holds the source until its layer is made.
        const Ref<DisplayObject> source = std::exchange(pending, {});
        layers = {describeUnplaced(*source, subject.matrix, {})};
        layers.front().seal();
        // These are the filters given to `redraw`, followed by those that `applyFilter` queued.
        if (!subject.filters.empty())
            reset(filtered(render::Drawing::of(layers), subject.filters, area));
    }
};

Image::Image(int width, int height) : width_(width), height_(height), content_(std::make_unique<Content>()) {
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE)
        throw Error(fmt::format("an image cannot be {} by {} pixels", width, height));
}

Image::~Image() = default;

bool Image::isInertLeaf() const {
    // A derived class gets false here unless it overrides this itself.
    return typeid(*this) == typeid(Image);
}

Ref<Image> Image::decode(std::string_view bytes) {
    return showing(render::decodePicture(bytes, MAX_SIDE));
}

Ref<Image> Image::fromPixels(int width, int height, std::span<const std::uint32_t> pixels) {
    // The signs are checked first, since a negative side would become huge when cast. MAX_SIDE is
    // enforced later, by the constructor that `showing` calls.
    if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw Error(fmt::format("{} pixels do not make an image of {} by {}", pixels.size(), width, height));
    render::Surface surface(width, height);
    std::copy(pixels.begin(), pixels.end(), surface.pixels().begin());
    return showing(std::move(surface));
}

Ref<Image> Image::showing(render::Surface surface) {
    auto image = make<Image>(surface.width(), surface.height());
    // The same pixels serve as the cached surface and as the only layer, so reading the image back
    // needs no painting.
    image->content_->pixels = std::make_shared<const render::Surface>(std::move(surface));
    image->content_->reset(render::Drawing::of(image->content_->pixels));
    return image;
}

std::string Image::encodePng() const {
    return render::encodePng(surface());
}

std::string Image::encodeJpeg(int quality) const {
    return render::encodeJpeg(surface(), quality);
}

void Image::clear() {
    *content_ = {};
    changed();
}

void Image::fillRect(const Rect& area, Color color) {
    const auto block = [&area](Color paint) {
        return render::Drawing::of(std::make_shared<const ShapeData>(std::vector<Figure>{{Path::rect(area), paint}}));
    };
    // The colour replaces what is there, so a translucent one needs a hole first.
    if (area.contains(rect()))
        clear();
    else if (color.a < 255)
        lay({.drawing = block(Color{}), .blend = BlendMode::Erase});
    // For a fully transparent colour the clearing or the hole above is the whole job.
    if (color.a > 0)
        lay({.drawing = block(color)});
}

void Image::draw(const DisplayObject& source, const Matrix& matrix, BlendMode blend, const ColorTransform& color) {
    render::Placed layer = describeUnplaced(source, matrix, color);
    layer.blend = blend;
    lay(std::move(layer));
}

void Image::draw(const Image& source, const Matrix& matrix, BlendMode blend) {
    // Taking over the source's count keeps images drawn into each other from nesting without end:
    // 200 added to 60, plus the new layer, is 261, so this image is baked.
    content_->layersDrawn += source.content_->layersDrawn;
    lay({.drawing = source.describe(), .matrix = matrix, .blend = blend});
}

void Image::lay(render::Placed layer) {
    // A waiting redraw has to become a layer first. Left for later, `catchUp` would replace the
    // whole list, this layer included.
    content_->catchUp(rect());
    layer.seal();
    content_->layers.push_back(std::move(layer));
    // The image no longer matches what `redraw` made, so the next `redraw` must not be skipped.
    content_->subject = {};
    changed();
    if (++content_->layersDrawn > MOST_LAYERS)
        bake();
}

void Image::redraw(DisplayObject& source, const Matrix& matrix, const FilterList& filters) {
    const std::uint64_t revision = source.revision();
    const Content::Subject& last = content_->subject;
    // The source is not described here but when something first needs the layers, and it appears
    // as it looks then.
    if (last.source == &source && last.revision == revision && last.matrix == matrix && last.filters == filters)
        return;
    *content_ = {.subject = {source, revision, matrix, filters}, .pending = source};
    changed();
}

void Image::applyFilter(const Filter& filter) {
    // While a redraw waits, nothing has been derived from it yet, so the filter can join its list
    // without another `changed`. A repeated `redraw` with the old filters then no longer matches
    // and starts afresh.
    if (content_->pending && content_->subject.filters.size() < MOST_FILTERS) {
        content_->subject.filters.push_back(filter);
        return;
    }
    content_->reset(filtered(describe(), {filter}, rect()));
    content_->subject = {};
    changed();
    if (++content_->filtersApplied > MOST_FILTERS)
        bake();
}

void Image::bake() {
    std::ignore = surface();
    // The pointer is copied out because replacing the content resets the layers, the cached
    // drawing and both counts. The picture stays the same, so the viewers are not told.
    auto pixels = content_->pixels;
    *content_ = {.pixels = pixels};
    content_->reset(render::Drawing::of(std::move(pixels)));
}

Ref<Image> Image::clone() const {
    auto copy = make<Image>(width_, height_);
    // Otherwise the two images would each describe the source later, perhaps after it had changed
    // in between.
    content_->catchUp(rect());
    *copy->content_ = *content_;
    return copy;
}

void Image::changed() {
    // Both caches go before the viewers are told, so one that asks again at once gets the new
    // picture.
    content_->drawing.reset();
    content_->pixels.reset();
    for (Bitmap* viewer : viewers_)
        viewer->invalidate();
}

render::SharedDrawing Image::describe() const {
    if (!content_->drawing) {
        content_->catchUp(rect());
        // Layers may reach past the edges of the image; clipping here keeps that out of whatever
        // shows it.
        content_->drawing = render::Drawing::clipped(render::Drawing::of(content_->layers), rect());
    }
    return *content_->drawing;
}

const render::Surface& Image::surface() const {
    if (!content_->pixels) {
        auto pixels = std::make_shared<render::Surface>(width_, height_);
        render::paintOnce(*pixels, render::place(describe()));
        // The reference returned below lasts only until the next change, which lets go of these
        // pixels.
        content_->pixels = std::move(pixels);
    }
    return *content_->pixels;
}

Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    return render::unpremultiplied(surface().row(y)[x]);
}

Rect Image::opaqueBounds() const {
    const render::SharedDrawing drawing = describe();
    if (!drawing)
        return {};
    // Fitting a text measures the same sample again for every change of the text.
    if (drawing->signature != measured_.signature)
        measured_ = {drawing->signature, surface().inkedArea().toRect()};
    return measured_.bounds;
}

} // namespace solvenna

// A picture of a fixed size that any number of bitmaps can show. It remembers what was drawn into it rather than the
// pixels, so drawing is cheap, it takes little memory and it stays sharp at any scale; pixels are made when asked for.
#pragma once

#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"

#include <span>
#include <vector>

namespace solvenna {

class Bitmap;

namespace render {
class Surface;
}

class Image : public Object {
public:
    static constexpr int MAX_SIDE = 8192;

    /// Fully transparent. Throws unless both sides are 1 to MAX_SIDE.
    Image(int width, int height);
    ~Image() override;

    /// From PNG or JPEG bytes. Throws an Error that names the cause.
    [[nodiscard]] static Ref<Image> decode(std::string_view bytes);
    /// From premultiplied 0xAARRGGBB, row after row.
    [[nodiscard]] static Ref<Image> fromPixels(int width, int height, std::span<const std::uint32_t> pixels);
    [[nodiscard]] std::string encodePng() const;
    /// Quality is 1 to 100. What is transparent comes out white.
    [[nodiscard]] std::string encodeJpeg(int quality = 85) const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

    void clear();
    void fillRect(const Rect& area, Color color);
    /// Draws an object as it looks now, even a hidden one or one off the stage. Its filters and mask count; its own
    /// placement and colour transform do not: `matrix` maps its own space into the image.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, BlendMode blend = BlendMode::Normal,
              const ColorTransform& color = {});
    /// Lays another image over this one.
    void draw(const Image& source, const Matrix& matrix = {}, BlendMode blend = BlendMode::Normal);
    /// `clear`, `draw` and `applyFilter` in one, for pictures that follow an object from frame to frame: it costs
    /// nothing unless the source has changed, and the work waits until something shows or reads the image.
    void redraw(DisplayObject& source, const Matrix& matrix = {}, const FilterList& filters = {});
    /// Filters the whole image in place.
    void applyFilter(const Filter& filter);
    [[nodiscard]] Ref<Image> clone() const;

    /// Transparent outside the image.
    [[nodiscard]] Color pixel(int x, int y) const;
    /// The smallest rectangle around every pixel whose alpha is not 0.
    [[nodiscard]] Rect opaqueBounds() const;

    /// For the renderer: what the image shows now, or null.
    [[nodiscard]] render::SharedDrawing describe() const;

protected:
    [[nodiscard]] bool isInertLeaf() const override;

private:
    friend class Bitmap;

    struct Content;
    struct Measured {
        std::uint64_t signature = 0;
        Rect bounds;
    };

    [[nodiscard]] static Ref<Image> showing(render::Surface surface);
    [[nodiscard]] const render::Surface& surface() const;
    void lay(render::Placed layer);
    void bake();
    void changed();

    int width_;
    int height_;
    std::unique_ptr<Content> content_;
    std::vector<Bitmap*> viewers_;
    mutable Measured measured_;
};

} // namespace solvenna

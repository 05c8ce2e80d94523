// Shows an image, with its top left corner at the origin. It follows whatever is later drawn into that image.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"

namespace solvenna {

class Bitmap : public DisplayObject {
public:
    static constexpr std::string_view KIND = "bitmap";

    explicit Bitmap(Ref<Image> image = {});
    ~Bitmap() override;

    /// May be empty.
    [[nodiscard]] const Ref<Image>& image() const { return image_; }
    void setImage(Ref<Image> image);

protected:
    [[nodiscard]] Rect contentBounds(const Matrix& matrix, Extent extent) const override;
    [[nodiscard]] bool hasArtAt(Point local) const override;
    [[nodiscard]] render::SharedDrawing describeContent() const override;
    [[nodiscard]] bool isInertLeaf() const override;

private:
    friend class Image;

    void stopViewing();

    Ref<Image> image_;
};

} // namespace solvenna

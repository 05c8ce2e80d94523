// Hides a clip and shows a picture of it in its place, which can be turned grey. To follow an animation, call
// `updateOrCreateBitmap` and `setGrayScale` every frame.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"

namespace solvenna::engine {

class BitmapInteractiveObject final : public Object {
public:
    /// Draws the clip into `output` or a new image. Empty for a clip without width or height.
    static Ref<Image> getBitmap(const DisplayObject& clip, Ref<Image> output = {}, bool grayscale = false);
    /// A picture that covers the clip once it is added beside it.
    static Ref<Bitmap> rasterizeClip(const DisplayObject& clip, bool grayscale = false);

    explicit BitmapInteractiveObject(DisplayObject& clip);

    /// The first drawing fixes the picture's size and place.
    void updateOrCreateBitmap() { draw({}); }
    void setGrayScale();

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    DisplayObject& mc() const { return *clip_; }

    /// Takes the clip and the picture off the screen.
    void dispose();

private:
    void draw(const FilterList& filters);

    Ref<DisplayObject> clip_;
    Ref<Bitmap> snapshot_;
    Matrix transform_;
    bool visible_;
};

} // namespace solvenna::engine

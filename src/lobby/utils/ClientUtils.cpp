/*
 * Draws display objects into images, starts delayed calls on two different clocks, and pulses
 * brightness with a chain of tweens that starts itself again.
 */
#include "lobby/utils/ClientUtils.h"

#include "lobby/Tweens.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds PULSE_REST = 0.5s;
constexpr Seconds PULSE_RAMP = 0.3s;

// Red, green and blue each get the same weighted sum. The weights add up to 1, so white stays
// white, and the last row keeps alpha.
const ColorMatrixFilter GRAYSCALE{{
    0.2225, 0.7169, 0.0606, 0, 0, //
    0.2225, 0.7169, 0.0606, 0, 0, //
    0.2225, 0.7169, 0.0606, 0, 0, //
    0,      0,      0,      1, 0, //
}};

Rect wholeBounds(const DisplayObject& object) {
    return object.localBounds(Extent::Fills).truncated();
}

} // namespace

Ref<Image> ClientUtils::getBitmap(const DisplayObject& object, Image* target, bool grayscale) {
    const Rect bounds = wholeBounds(object);
    // Without a target the size must be at least one whole pixel each way: a width of 0.6
    // truncates to 0 and gives no image.
    if (object.bounds().isEmpty() || (!target && bounds.isEmpty()))
        return {};

    const Ref<Image> canvas = target ? Ref<Image>(target) : make<Image>(toInt(bounds.width), toInt(bounds.height));
    // A given target may still hold an earlier picture.
    canvas->clear();
    // Art that begins at x = -20 is moved by 20, to start at the image's left edge.
    canvas->draw(object, Matrix::translation(-bounds.x, -bounds.y).scaled(object.scaleX(), object.scaleY()));
    if (grayscale)
        canvas->applyFilter(GRAYSCALE);
    return canvas;
}

Ref<Bitmap> ClientUtils::rasterizeClip(const DisplayObject& object, bool grayscale) {
    const auto bitmap = make<Bitmap>(getBitmap(object, nullptr, grayscale));
    bitmap->setPosition(object.position() + wholeBounds(object).topLeft());
    return bitmap;
}

Connection ClientUtils::delayedCall(Owner owner, Callback function, Seconds delay) {
    return solvenna::delayedCall(owner, delay, std::move(function));
}

Connection ClientUtils::Delay(Owner owner, Callback function, Milliseconds delay) {
    return callLater(
        owner, delay, function ? std::move(function) : [] {});
}

// A tween keeps its target alive, so the pulse ends by itself once the object has left the stage.
void ClientUtils::highLight(DisplayObject& object) {
    // One round takes 1.1 s: 0.5 s of rest, 0.3 s up and 0.3 s down.
    tween(object, object, PULSE_RAMP).delay(PULSE_REST).brightness(1).then([&object] {
        tween(object, object, PULSE_RAMP).brightness(0).then([&object] {
            if (object.stage())
                highLight(object);
        });
    });
}

void ClientUtils::highLightEnd(DisplayObject& object) {
    // The pulse may be stopped at any brightness between 0 and 1, so the normal look is restored
    // by hand.
    object.setBrightness(0);
    killTweensOf(object);
}

} // namespace solvenna::lobby

// Small helpers of the whole lobby: pictures of display objects, delayed calls, a brightness pulse and JSON text.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Time.h"
#include "platform/core/Value.h"

namespace solvenna {
class Bitmap;
class DisplayObject;
class Image;
} // namespace solvenna

namespace solvenna::lobby {

struct ClientUtils {
    /// A picture of the object, in `target` if one is given. Empty for an object without a size.
    static Ref<Image> getBitmap(const DisplayObject& object, Image* target = nullptr, bool grayscale = false);
    /// That picture, placed so that in the object's parent it covers the object.
    static Ref<Bitmap> rasterizeClip(const DisplayObject& object, bool grayscale = false);

    /// Runs on the tweens' clock, so the lobby's destruction cancels it.
    static Connection delayedCall(Owner owner, Callback function, Seconds delay);
    /// A plain timer, which only its owner's end cancels.
    static Connection Delay(Owner owner, Callback function, Milliseconds delay);

    /// Pulses the object's brightness until it leaves the stage.
    static void highLight(DisplayObject& object);
    /// Also stops every other tween of the object.
    static void highLightEnd(DisplayObject& object);

    /// Throws on malformed text.
    static Value jsonDecode(std::string_view text) { return Value::parse(text); }
    static std::string jsonEncode(const Value& value) { return value.toJson(); }
};

} // namespace solvenna::lobby

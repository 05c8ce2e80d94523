// What a feature's art may lack, declared once in its rules. A part that the list leaves out must be there: looking it
// up throws an error that names it. A part on the list may be missing; the helpers below then do nothing, so that the
// feature's own code needs no test of its presence.
//
//     inline constexpr std::string_view OPTIONAL_ART[] = {"RespinFrame", "spinBlast"};
//     constexpr OptionalArt ART{OPTIONAL_ART};
//
//     frame_ = ART.asset("RespinFrame");             // empty in a game without it
//     stopAt(ART.find<Clip>(*hud_, "spinBlast"), 1); // nothing without it
//     ART.find<Clip>(*hud_, "mcFace");               // throws without it: it is not on the list
#pragma once

#include "engine/core/loader/ResourcesManager.h"
#include "platform/display/Container.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class IWinText;

struct OptionalArt {
    std::span<const std::string_view> names;

    bool allows(std::string_view name) const { return std::ranges::find(names, name) != names.end(); }

    /// The child at that path; null only for one on the list.
    template <class T = DisplayObject>
    T* find(const Container& holder, std::string_view path) const {
        return allows(path) ? holder.find<T>(path) : &holder.child<T>(path);
    }

    /// The asset of that name; empty only for one on the list.
    Ref<Clip> asset(std::string_view name) const { return allows(name) ? findAsset(name) : &engine::asset(name); }
};

// For the parts on a list. Each does nothing without its part.

void setShown(DisplayObject* part, bool shown);
void setShown(BitmapTextField* text, bool shown);
void stopAt(Clip* clip, int frame);
/// Adds the clip to the layer as the layer's mask.
void addMask(Container& layer, Clip* mask);
void setText(BitmapTextField* text, std::string value);
void setWin(IWinText* text, double value);
void updateWin(IWinText* text, double value);

} // namespace solvenna::engine

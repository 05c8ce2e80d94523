// The base of every tile or row that shows a person. Its art holds whichever of these it is asked to fill: "tfName",
// "tfLevel", "photoContainer" (whose first child is a placeholder) and "posShower" (frames 1 to 4, each with
// "tfN" in it).
#pragma once

#include "entityengine/BaseDisplayObject.h"
#include "lobby/Framework.h"

namespace solvenna {
class Clip;
}

namespace solvenna::lobby {

class AvatarTile : public BaseDisplayObject {
public:
    /// Makes that class of the lobby's art its only child.
    explicit AvatarTile(std::string_view artClass);
    explicit AvatarTile(Ref<Clip> art);

    Clip& art() const { return *art_; }

    const std::string& personName() const { return personName_; }
    void setPersonName(std::string name);
    void setLevel(std::string_view level);
    /// The first three places have a look of their own.
    void setPositionNumber(int place);
    /// Loads the picture, 100 wide, in place of the placeholder.
    void setPic(const std::string& url);

protected:
    /// Hides a part of the art and shows a picture of it in its place, instead of any earlier one.
    static void freeze(DisplayObject& part, Weak<DisplayObject>& picture);

private:
    Ref<Clip> art_;
    std::string personName_;
    Weak<DisplayObject> namePicture_;
    Weak<DisplayObject> placePicture_;
};

} // namespace solvenna::lobby

// One of the characters of Dasterfolk's third bonus, which counts one kind of prize and shows it in its caption.
#pragma once

#include "engine/games/bonus/single/dasterfolk/bonus3/WinTypes.h"
#include "platform/movie/Clip.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine::dasterfolk::bonus3 {

class CharacterAnimation final : public Object {
public:
    CharacterAnimation(const WinType& type, Clip& character, Clip& caption);

    /// An empty text hides the caption. The animations play once from the first frame and return there.
    void setValue(const std::string& text, bool withValueAnimation = false, bool withCharacterAnimation = false);
    /// What the caption shows.
    std::string text() const;

private:
    void playOnce(Clip& clip);

    const WinType& type_;
    Ref<Clip> character_;
    Ref<Clip> caption_;
    Ref<BitmapTextField> value_;
    Ref<BitmapTextField> valueCaption_;
};

} // namespace solvenna::engine::dasterfolk::bonus3

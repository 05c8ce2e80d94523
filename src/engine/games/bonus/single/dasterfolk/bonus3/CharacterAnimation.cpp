/*
 * Shows a running count in a caption clip and lets the caption and the character react to a
 * change. The constructor looks up the text fields once and wraps those that the art has; setValue
 * then writes to whichever exist.
 */
#include "engine/games/bonus/single/dasterfolk/bonus3/CharacterAnimation.h"

#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

#include <cstdlib>

namespace solvenna::engine::dasterfolk::bonus3 {

CharacterAnimation::CharacterAnimation(const WinType& type, Clip& character, Clip& caption)
    : type_(type), character_(character), caption_(caption) {
    character.gotoAndStop(1);
    caption.gotoAndStop(1);
    if (auto* field = caption.find<TextField>("mcValue.txtValue"))
        value_ = make<BitmapTextField>(*field);
    if (auto* field = caption.find<TextField>("txtValueCaption"))
        valueCaption_ = make<BitmapTextField>(*field);
}

std::string CharacterAnimation::text() const {
    return value_ ? value_->textField().text() : std::string();
}

void CharacterAnimation::playOnce(Clip& clip) {
    // The end callback refers to the clip itself, which holds because both callers pass a clip
    // that this object keeps in a Ref.
    clip.playFromTo(1, clip.totalFrames(), this, [&clip] { clip.gotoAndStop(1); });
}

void CharacterAnimation::setValue(const std::string& text, bool withValueAnimation, bool withCharacterAnimation) {
    if (text.empty()) {
        caption_->setVisible(false);
        return;
    }
    // Art without the value text still shows its caption and plays.
    if (value_)
        value_->setText(text);
    // These two kinds have a noun beside the number: "1" gives PICK, "5" gives PICKS.
    if (valueCaption_ && (type_.id == TYPE_PICKS.id || type_.id == TYPE_COINS.id)) {
        const bool one = std::atoi(text.c_str()) == 1;
        const char* word = type_.id == TYPE_PICKS.id ? (one ? "PICK" : "PICKS") : (one ? "COIN" : "COINS");
        valueCaption_->setText(word);
    }
    if (withValueAnimation)
        playOnce(*caption_);
    // An earlier empty text may have hidden the caption, so a real value shows it again.
    caption_->setVisible(true);
    if (withCharacterAnimation)
        playOnce(*character_);
}

} // namespace solvenna::engine::dasterfolk::bonus3

/*
 * Forwards each call to its part if the pointer is set, so that the result of an optional lookup
 * can be passed straight in.
 */
#include "engine/games/blocks/OptionalArt.h"

#include "engine/core/components/WinTexts.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

void setShown(DisplayObject* part, bool shown) {
    if (part)
        part->setVisible(shown);
}

// The header only declares `BitmapTextField`, so a caller without its definition could not convert
// the pointer to a `DisplayObject*`.
void setShown(BitmapTextField* text, bool shown) {
    if (text)
        text->setVisible(shown);
}

void stopAt(Clip* clip, int frame) {
    if (clip)
        clip->gotoAndStop(frame);
}

void addMask(Container& layer, Clip* mask) {
    if (mask)
        layer.setMask(layer.addChild(*mask));
}

void setText(BitmapTextField* text, std::string value) {
    if (text)
        text->setText(std::move(value));
}

void setWin(IWinText* text, double value) {
    if (text)
        text->set(value);
}

void updateWin(IWinText* text, double value) {
    if (text)
        text->update(value);
}

} // namespace solvenna::engine

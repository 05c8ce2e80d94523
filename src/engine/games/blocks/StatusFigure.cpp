/*
 * Writes a figure and plays its clip once on request, skipping whichever of the two the bar lacks.
 */
#include "engine/games/blocks/StatusFigure.h"

#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

StatusFigure::StatusFigure(Container& bar, std::string_view textPath, std::string_view boomName)
    : text_(BitmapTextField::initBitmapText(bar, textPath)),
      boom_(boomName.empty() ? nullptr : bar.find<Clip>(boomName)) {
    if (boom_)
        boom_->gotoAndStop(1);
}

// Defined here because the header only declares BitmapTextField.
StatusFigure::~StatusFigure() = default;

void StatusFigure::set(std::string text, bool withBoom) {
    if (text_)
        text_->setText(std::move(text));
    // The clip goes back to its first frame afterwards, ready for the next change.
    if (withBoom && boom_)
        boom_->playOnce(*boom_, [&boom = *boom_] { boom.gotoAndStop(1); });
}

} // namespace solvenna::engine

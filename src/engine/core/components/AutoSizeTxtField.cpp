/*
 * Takes the font size and vertical position that the field has at construction and writes both
 * back at each update, so whatever changes them in between is undone.
 */
#include "engine/core/components/AutoSizeTxtField.h"

#include "engine/core/EngineCore.h"
#include "engine/core/debug/DebugTextFieldChecker.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

AutoSizeTxtField::AutoSizeTxtField(TextField& field)
    : field_(field), initialSize_(field.fontSize()), initialY_(field.y()) {
    field.setWordWrap(false);
    if (EngineCore::state().DEBUG)
        DebugTextFieldChecker::checkTextField(field);
}

void AutoSizeTxtField::Update() {
    field_->setFontSize(initialSize_);
    field_->setY(initialY_);
}

} // namespace solvenna::engine

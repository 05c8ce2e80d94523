/*
 * Looks through the text fields inside a container once a second and reports those whose font
 * lacks a character of the checking alphabet.
 */
#include "engine/core/debug/DebugTextFieldChecker.h"

#include "engine/core/EngineCore.h"
#include "platform/core/Loop.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

void DebugTextFieldChecker::checkTextField(const TextField& field) {
    if (!fonts::hasGlyphs(field.format().font, CHECKING_ALPHABET))
        EngineCore::ReportError("Ошибка данных:Шрифт неподдерживает валюту (" + field.name() + ")");
}

DebugTextFieldChecker::DebugTextFieldChecker(Container& container) : container_(container) {
    constexpr Seconds PERIOD = 1s;
    // The flag is read only here, so a later change neither starts nor stops the checks.
    if (!EngineCore::state().DEBUG)
        return;
    callEvery(this, PERIOD, [this] {
        for (const TextField* field : container_->descendants<TextField>())
            checkTextField(*field);
    });
}

} // namespace solvenna::engine

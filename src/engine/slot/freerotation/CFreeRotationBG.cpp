/*
 * Shows a clip behind the reels and runs its two fades. Both ways out end in RemoveSelf: at once
 * on DESTROY, or after the fade-out on START_DESTROY or CHANGE_TEXT. Without the clip the module
 * stays empty but runs the same course.
 */
#include "engine/slot/freerotation/CFreeRotationBG.h"

#include "engine/basecore/CFader.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotReelsMessages.h"

namespace solvenna::engine {

namespace {

constexpr Seconds FADE_TIME = 0.7s;
enum Item { FADE_IN, FADE_OUT };

} // namespace

void CFreeRotationBG::init() {
    setInputEnabled(false);
    SendMessageExclude(SlotReelsMessages::SET_BEHIND, this);
    if (Clip* clip = findAsset(clipName_))
        addChild(*clip);
    updater().add<CFader>(FADE_IN, CFader::alphaOf(*this), 0, 1, FADE_TIME);
}

int CFreeRotationBG::ProcessMessage(const Envelope& msg) {
    if (msg.isAnyOf(START_DESTROY, MessagesVO::CHANGE_TEXT))
        fadeOut();
    else if (msg.isAnyOf(DESTROY, CModule::DESTROY))
        RemoveSelf();
    else
        return 0;
    return 1;
}

void CFreeRotationBG::fadeOut() {
    // The flag is set by the first call, so a START_DESTROY followed by CHANGE_TEXT does not start
    // the fade again from full alpha.
    if (!std::exchange(_isDestroying, true))
        updater().add<CFader>(FADE_OUT, CFader::alphaOf(*this), 1, 0, FADE_TIME, nullptr, [this] { RemoveSelf(); });
}

} // namespace solvenna::engine

/*
 * Shows the animated background if the game has one, adds the eye movement when the clip holds the
 * eyes, and switches visibility by message.
 */
#include "engine/slot/view/CAnimatedBackground.h"

#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/view/CEyesTargetingSystem.h"

namespace solvenna::engine {

void CAnimatedBackground::init() {
    Clip* clip = findAsset(ANIMATED_BG_CLASS_NAME);
    if (!clip)
        return;
    addChild(*clip).setInputEnabled(false);
    if (clip->has(CEyesTargetingSystem::EYES_CONTAINER_NAME))
        Add<CEyesTargetingSystem>(*clip);
}

int CAnimatedBackground::ProcessMessage(const Envelope& msg) {
    const bool* affordable = msg.as(MessagesVO::ENABLE_HEAVY_ANIMATION);
    if (affordable)
        setVisible(*affordable);
    // Tells whether the message was handled, so a payload of false still gives 1.
    return affordable != nullptr;
}

} // namespace solvenna::engine

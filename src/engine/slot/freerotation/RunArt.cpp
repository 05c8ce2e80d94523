/*
 * Looks up, places, fills and clears the art that a run displays. Lookups may give null, and the
 * text and removal helpers accept that, so callers need not check first. The placing functions
 * need a real bar.
 */
#include "engine/slot/freerotation/RunArt.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

namespace solvenna::engine {

Clip* findAssetOfBonus(std::string_view name, int bonusId) {
    Clip* own = findAsset(concat(name, bonusId));
    return own ? own : findAsset(name);
}

bool usesCommonTable() {
    return !gameParams().CommonFreeRotationTable.empty();
}

Ref<Clip> findCommonTable() {
    return ResourcesManager::getRes("CommonFreeRotationTable", shared().BaseResources->CommonFreeRotationTable);
}

void fitToStageFoot(DisplayObject& bar, const Container& space) {
    const Stage* stage = space.stage();
    if (!stage || bar.width() <= 0)
        return;
    const double foot = stage->stageHeight();
    const Point left = space.globalToLocal({0, foot});
    const Point right = space.globalToLocal({static_cast<double>(stage->stageWidth()), foot});
    // In a space scaled by 2, a stage 1200 wide spans 600 units; a bar 300 wide gets factor 2. The
    // height grows by the same factor, which keeps the proportions. An earlier scale is
    // multiplied, not replaced.
    const double factor = (right.x - left.x) / bar.width();
    bar.setScale(bar.scaleX() * factor, bar.scaleY() * factor);
    bar.setPosition(left);
}

void placeInsteadOfHud(DisplayObject& bar, const Container& space) {
    if (shared().isMobile())
        fitToStageFoot(bar, space);
    else if (const auto& configured = shared().Game->HudParams)
        bar.setPosition(configured->position());
}

void showText(Container* art, std::string_view path, std::string_view text) {
    if (auto* field = art ? art->find<TextField>(path) : nullptr)
        field->setText(text);
}

// `update` counts to the 0, `set` jumps to it.
void clearSpinWin(IWinText* text) {
    if (text && gameParams().decreasingWins)
        text->update(0);
    else if (text)
        text->set(0);
}

void takeDown(Ref<Clip>& clip) {
    if (clip)
        clip->removeFromParent();
    clip.reset();
}

void takeDown(Ref<BitmapTextField>& text) {
    if (text)
        text->dispose();
    text.reset();
}

void takeDown(Updater& updater, Ref<IWinText>& text) {
    // The updater must drop the text while the handle still names it.
    if (text)
        updater.remove(*text);
    text.reset();
}

} // namespace solvenna::engine

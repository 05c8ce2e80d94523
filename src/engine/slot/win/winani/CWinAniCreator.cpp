/*
 * Turns an animation definition into a placed animation that the updater steps, and frames winning
 * cells. CreateWinAnimation derives the traits first, then fills the animation with the configured
 * groups or, without a configuration, with a clip named like the id. Both ways draw clips through
 * nextInstance, whose counters last as long as the creator; countClips tallies the same names and
 * has to follow changes in the builders. Frames come from spare art instead, so CreateHilight sets
 * position, frame number and win text anew on each use.
 */
#include "engine/slot/win/winani/CWinAniCreator.h"

#include "engine/basecore/Updater.h"
#include "engine/basecore/utils/CExcludeMaskGen.h"
#include "engine/basecore/utils/CMisc.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/EngineCore.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/win/winani/CWinAniItemAni.h"
#include "engine/slot/win/winlines/IWinLinesLayout.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

/// An animation of this id is as tall as its reel without being an extended symbol.
constexpr std::string_view EMPTY_REEL_ID = "empty";
/// What the plate under a win text is wider than the text.
constexpr double BORDER_MARGIN = 15;

const GameVO& game() {
    return *shared().Game;
}

/// Of several wins on one line, the last counts.
const WinEntry* findWin(int line) {
    const WinEntry* found = nullptr;
    for (const WinEntry& win : slotServer().GetWinPosition())
        if (win.Line == line)
            found = &win;
    return found;
}

// An unknown type gives no layers, and CreateGroup then leaves the item out.
std::optional<CWinAniItemAni::Layers> layersFor(std::string_view type, const IWinLinesLayout& layout) {
    if (type == "base")
        return {{layout.GetBaseTopLayer(), layout.GetBaseBottomLayer()}};
    if (type == "hilight")
        return {{layout.GetHilightTopLayer(), layout.GetHilightBottomLayer()}};
    if (type == "ext")
        return {{layout.GetExtTopLayer(), layout.GetExtBottomLayer()}};
    return std::nullopt;
}

void writeWin(Container& winText, double win) {
    auto* field = winText.find<TextField>("txt");
    if (!field)
        return;
    field->setBold(true);
    if (!gameParams().Is3DSlot && gameParams().WinTextAlignLeft)
        field->setAutoSize(AutoSize::Left);
    field->setText(lineWinText(win));
    // The text has to be written and aligned before this, because the plate takes its width from
    // the field: a field 40 wide gets a plate of 55. A field of no width leaves the plate as it
    // was.
    if (auto* border = winText.find("border"); border && field->width() != 0)
        border->setWidth(field->width() + BORDER_MARGIN);
}

void showWinText(Clip& frame, int line, bool shown) {
    auto* direct = frame.find<Container>("winText");
    auto* winText = direct ? direct : frame.find<Container>("maskWin.winText");
    if (!winText)
        return;
    // A pooled frame is as its last user left it, and a line of bonus cells has no win to write over the old one.
    const WinEntry* win = findWin(line);
    // With the text inside maskWin, it is maskWin that gets shown or hidden. The text is still
    // made visible below, since it may have been hidden by itself.
    DisplayObject& holder = direct ? *direct : frame.child("maskWin");
    holder.setVisible(shown && win);
    if (holder.visible()) {
        winText->setVisible(true);
        writeWin(*winText, win->Win);
    }
}

} // namespace

CWinAniCreatorBase::CWinAniCreatorBase(IWinLinesLayout& layout, const IWheelsAccessor& wheels, Updater& updater)
    : layout_(layout), wheels_(wheels), updater_(updater) {}

const AniVO* CWinAniCreatorBase::GetAni(std::string_view id) {
    return CMisc::FindObjectInArray(game().Anis, &AniVO::Id, id);
}

void CWinAniCreatorBase::countClips(const std::string& id, ClipCounts& counts) {
    const AniVO* config = GetAni(id);
    // An id without a configuration stands for a clip of the same name, the one that buildFromClip
    // takes. Otherwise the items name the clips, and a name used twice counts twice.
    if (!config || config->Groups.empty()) {
        ++counts[id];
        return;
    }
    for (const AniVO::Group& group : config->Groups)
        for (const AniVO::Item& item : group.Items)
            ++counts[item.Src];
}

Ref<Clip> CWinAniCreatorBase::nextInstance(const std::string& name) {
    // The first use of a name asks for instance 0 and the second for instance 1. Without the
    // count, two cells with the same animation would ask for the same clip.
    return obtainClip(name, instancesTaken_[name]++);
}

Rect CWinAniCreatorBase::GetRect(int reel, int row) const {
    return wheels_->GetItem(reel, row).boundsIn(layout_->GetCoordSysLayer());
}

Clip& CWinAniCreatorBase::CreateDisplayObject(Clip& clip, int reel, int row) const {
    clip.setPosition(wheels_->GetItem(reel, row).localTo(layout_->GetCoordSysLayer()));
    return clip;
}

CWinAni::Group CWinAniCreatorBase::CreateGroup(const AniVO::Group& group, const Rect& rect, const CWinAniDef& def,
                                               bool extended) {
    // A negative FPS in the group selects the casino's default rate; zero is passed on as it is.
    const double fps = group.FPS < 0 ? shared().CasinoConfig->AnimationFPS : group.FPS;
    CWinAni::Group items;
    for (const AniVO::Item& item : group.Items) {
        const auto layers = layersFor(item.Type, *layout_);
        // The layers are checked first, so an item of unknown type does not use up an instance
        // number. An item whose clip cannot be had is skipped too, and the rest of the group is
        // still built.
        const Ref<Clip> clip = layers ? nextInstance(item.Src) : nullptr;
        if (!clip)
            continue;
        CreateDisplayObject(*clip, def.Slot, def.Pos);
        if (item.Type == "ext")
            AssignMask(*clip, rect);
        items.emplace_back(
            make<CWinAniItemAni>(wheels_->GetItem(def.Slot, def.Pos), *layers, *clip, item.Src, fps, extended));
    }
    if (items.empty())
        EngineCore::ReportError("Empty Anis Group");
    return items;
}

void CWinAniCreatorBase::AssignMask(Clip& clip, const Rect& rect) {
    // The bounds are measured before the mask joins the clip, so the mask does not count towards
    // its own size. As a child of the clip it moves along with it, which is why the rectangle
    // starts at 0, 0 and takes only its size from rect.
    const auto mask = CExcludeMaskGen::GenExcludeMask(clip.localBounds(), {{0, 0, rect.width, rect.height}});
    clip.setMask(clip.addChild(mask));
}

Ref<Clip> CWinAniCreatorBase::CreateHilight(int line, const IWinAni& ani, bool isFirst, bool isLast) {
    Clip* frame = findSpareAsset(HILIGHTS);
    if (!frame)
        return nullptr;
    layout_->GetHilightLayer().addChild(CreateDisplayObject(*frame, ani.slotId(), hilightRow(line, ani)));
    frame->gotoAndStop(line > 0 ? (line - 1) % frame->totalFrames() + 1 : 1);
    // One animation of the line carries the amount: the last in a 3D slot, the first in others.
    showWinText(*frame, line, gameParams().Is3DSlot ? isLast : isFirst);
    return frame;
}

/// An animation that covers its reel is framed where the line crosses it.
int CWinAniCreatorBase::hilightRow(int line, const IWinAni& ani) const {
    const WinEntry* win = ani.IsExtAni() ? findWin(line) : nullptr;
    // rowOn counts from 1. An animation that is not extended, or a line without a win, leaves -1
    // here, and a row that the wheels do not have gives way to the anchor row.
    const int row = win ? win->rowOn(ani.slotId()) - 1 : -1;
    return wheels_->hasCell(ani.slotId(), row) ? row : ani.GetPos();
}

Ref<IWinAni> CWinAniCreator::CreateWinAnimation(const CWinAniDef& def) {
    // The traits have to be complete at this point, because the builders read the rectangle and
    // the extended flag back from the animation.
    const auto ani = make<CWinAni>(traitsOf(def));
    if (const AniVO* config = GetAni(def.Id))
        buildConfigured(*ani, *config, def);
    else
        buildFromClip(*ani, def);
    updater_.add(ani);
    return ani;
}

CWinAni::Traits CWinAniCreator::traitsOf(const CWinAniDef& def) const {
    CWinAni::Traits traits{.reel = def.Slot, .anchorRow = def.Pos, .cellRow = def.HPos};
    const AniVO* config = GetAni(def.Id);
    traits.wait = config && config->Wait;
    traits.stack = CMisc::FindObjectInArray(game().StackSymbols, &ExtSymbolVO::Ani, def.Id);
    // A stack symbol counts as extended even when it is not listed among the extended symbols.
    traits.extended = traits.stack || CMisc::FindObjectInArray(game().ExtSymbols, &ExtSymbolVO::Ani, def.Id);
    traits.wildSound = ArrayUtils::contains(gameParams().Wild, wheels_->GetItem(def.Slot, def.Pos).currentFrame());

    if (traits.extended || def.Id == EMPTY_REEL_ID) {
        traits.rect = GetRect(def.Slot, 0);
        // Stretches the top cell's rectangle down to the bottom edge of the last row: with a top
        // at 50 and a last bottom at 350 the height becomes 300.
        traits.rect.height = GetRect(def.Slot, wheels_->GetHeight() - 1).bottom() - traits.rect.top();
    } else {
        traits.rect = GetRect(def.Slot, def.Pos);
    }
    return traits;
}

void CWinAniCreator::buildConfigured(CWinAni& ani, const AniVO& config, const CWinAniDef& def) {
    // On this path no group is pushed, but CreateWinAnimation still adds the animation to the
    // updater and returns it. It then has nothing to show, which currentGroup covers with an empty
    // group.
    if (config.Groups.empty() || config.Groups.size() > 2) {
        EngineCore::ReportError(concat("In Ani with Id = ", def.Id, " more then 2 groups"));
        return;
    }
    for (const AniVO::Group& group : config.Groups)
        ani.Push(CreateGroup(group, ani.GetRect(), def, ani.IsExtAni()));
    // The first of two groups plays once, and the second repeats.
    if (config.Groups.size() == 2)
        ani.Push({make<CWinAniItemGoto>(-1)});
}

void CWinAniCreator::buildFromClip(CWinAni& ani, const CWinAniDef& def) {
    if (def.Id.starts_with(SYMBOL_ANI_PREFIX)) {
        // Swaps the prefix and keeps the rest, so an animation id ending in 7 looks for the symbol
        // sound ending in 7. The name is added only if that sound exists.
        const std::string sound = CSoundsList::SYMBOL_PREFIX + def.Id.substr(SYMBOL_ANI_PREFIX.size());
        if (sounds().HasSound(sound))
            ani.PushSound(sound);
    }
    const Ref<Clip> clip = nextInstance(def.Id);
    if (!clip)
        return;

    CWinAniItemAni::Layers layers{layout_->GetBaseTopLayer(), layout_->GetBaseBottomLayer()};
    // With this option both layers are the bottom base layer, so nothing of the clip goes to the
    // top one.
    if (gameParams().ISAddWinAnimationToDefaultSymbolsLayer)
        layers.top = layers.bottom;
    CreateDisplayObject(*clip, def.Slot, def.Pos);
    ani.Push({make<CWinAniItemAni>(wheels_->GetItem(def.Slot, def.Pos), layers, *clip, def.Id,
                                   shared().CasinoConfig->AnimationFPS, ani.IsExtAni())});
    // The item stands in a group of its own, so it is not stepped until the clip's group has
    // ended.
    ani.Push({make<CWinAniItemNextLine>()});
}

} // namespace solvenna::engine

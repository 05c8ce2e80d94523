// Builds the cells' animations, from the game's <anis> or straight from a clip, and the frames around winning cells.
#pragma once

#include "engine/slot/vo/CWinAniDef.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/WinArt.h"
#include "engine/slot/win/winani/CWinAni.h"
#include "engine/slot/win/winanimation/CWheelsAccessor.h"

namespace solvenna::engine {

class IWinLinesLayout;
class Updater;

class IWinAniCreator : public Object {
public:
    virtual Ref<IWinAni> CreateWinAnimation(const CWinAniDef& def) = 0;
    /// The frame around one animation of that line, with the line's win on one of them. Empty without the art.
    virtual Ref<Clip> CreateHilight(int line, const IWinAni& ani, bool isFirst, bool isLast) = 0;
};

class CWinAniCreatorBase : public IWinAniCreator {
public:
    static constexpr std::string_view HILIGHTS = "Hilights";

    /// The updater is that of the display, which owns the creator.
    CWinAniCreatorBase(IWinLinesLayout& layout, const IWheelsAccessor& wheels, Updater& updater);

    Ref<IWinAni> CreateWinAnimation(const CWinAniDef&) override { return nullptr; }
    Ref<Clip> CreateHilight(int line, const IWinAni& ani, bool isFirst, bool isLast) override;

    /// Adds the clips that building this animation will take.
    static void countClips(const std::string& id, ClipCounts& counts);

protected:
    static const AniVO* GetAni(std::string_view id);
    Rect GetRect(int reel, int row) const;
    /// Puts the clip's origin on the cell's.
    Clip& CreateDisplayObject(Clip& clip, int reel, int row) const;
    CWinAni::Group CreateGroup(const AniVO::Group& group, const Rect& rect, const CWinAniDef& def, bool extended);
    /// Each use of a name gets an instance of its own.
    Ref<Clip> nextInstance(const std::string& name);

    Ref<IWinLinesLayout> layout_;
    Ref<const IWheelsAccessor> wheels_;
    Updater& updater_;

private:
    /// Hides what the clip draws within a rectangle of that size at its origin.
    static void AssignMask(Clip& clip, const Rect& rect);
    int hilightRow(int line, const IWinAni& ani) const;

    ClipCounts instancesTaken_;
};

class CWinAniCreator final : public CWinAniCreatorBase {
public:
    using CWinAniCreatorBase::CWinAniCreatorBase;

    Ref<IWinAni> CreateWinAnimation(const CWinAniDef& def) override;

private:
    CWinAni::Traits traitsOf(const CWinAniDef& def) const;
    void buildConfigured(CWinAni& ani, const AniVO& config, const CWinAniDef& def);
    void buildFromClip(CWinAni& ani, const CWinAniDef& def);
};

} // namespace solvenna::engine

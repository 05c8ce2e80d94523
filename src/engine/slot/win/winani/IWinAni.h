// A cell's animation as the lines see it, and the chain along which it reports: animation, line, display.
#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <vector>

namespace solvenna::engine {

class CWinAniItemAni;

/// The display, which moves from line to line.
class IWinLineSwitcher {
public:
    virtual ~IWinLineSwitcher() = default;
    virtual void NextLine() = 0;
    virtual void NextAni() = 0;
};

class IWinAniListener {
public:
    virtual ~IWinAniListener() = default;
    virtual void OnNextLine() = 0;
    virtual void OnRemoveWinAni() = 0;
    virtual void OnNextAni() = 0;
};

class IWinAni {
public:
    virtual ~IWinAni() = default;

    virtual void SetWinAniListener(IWinAniListener& listener) = 0;
    virtual void Play(bool firstTime) = 0;
    /// The reel, the anchor row and the cell's own row.
    virtual int slotId() const = 0;
    virtual int GetPos() const = 0;
    virtual int GetHPos() const = 0;
    /// What it covers, in the display's space.
    virtual Rect GetRect() const = 0;
    virtual void ToTopLayer(bool top) = 0;
    virtual std::vector<std::string> GetSoundsNames() const = 0;
    virtual void Reset() = 0;
    /// Only the clips' "static" sections play.
    virtual void setFastShow(bool fast) = 0;
    virtual void setIntroShow(bool intro) = 0;
    /// With the first-time flag it rewinds, running or not.
    virtual bool NeedWait() const = 0;
    /// It covers its whole reel, as an extended symbol or a stack.
    virtual bool IsExtAni() const = 0;
    virtual bool IsStackSymbols() const = 0;
    virtual bool IsWildSound() const = 0;

    /// It is playing, and will come to ask for the next line.
    virtual bool willSignal() const = 0;
    /// Null for an animation without a clip.
    virtual CWinAniItemAni* getFirstWinAniItem() const = 0;

    /// An extended symbol plays from the start of the display to its end, and takes no turns with the lines.
    bool playsOnItsOwn() const { return IsExtAni() && !IsStackSymbols(); }
};

} // namespace solvenna::engine

// One piece of a cell's animation: a clip, or one of the two steps that take no time.
#pragma once

#include "platform/core/Object.h"

namespace solvenna::engine {

class IWinAniItemListener {
public:
    virtual ~IWinAniItemListener() = default;
    /// The first item to end ends its whole group.
    virtual void OnAniItemEnd() = 0;
    virtual void OnRemoveWinAni() = 0;
    virtual void OnNextLine() = 0;
    virtual void OnNextAni() = 0;
    virtual void OnGoto(int offset) = 0;
};

class IWinAniItem : public Object {
public:
    bool Visible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual void Update() = 0;
    void SetWinAniItemListener(IWinAniItemListener& listener) { listener_ = listener; }
    virtual void Remove() { visible_ = false; }
    virtual void ToTopLayer(bool /*top*/) {}
    virtual void setFastShow(bool /*fast*/) {}
    virtual void setIntroShow(bool /*intro*/) {}

    /// What it will report once it is shown, so that nobody waits for a report that cannot come.
    virtual bool willEnd() const { return true; }
    virtual bool willAskForNextLine() const { return false; }

protected:
    Weak<IWinAniItemListener> listener_;

private:
    bool visible_ = false;
};

/// Asks the display for the next line.
class CWinAniItemNextLine final : public IWinAniItem {
public:
    void Update() override {
        listener_->OnNextLine();
        listener_->OnAniItemEnd();
    }
    bool willAskForNextLine() const override { return true; }
};

/// Goes on with the group that lies `offset` groups from its own.
class CWinAniItemGoto final : public IWinAniItem {
public:
    explicit CWinAniItemGoto(int offset) : offset_(offset) {}

    void Update() override {
        listener_->OnGoto(offset_);
        listener_->OnAniItemEnd();
    }

private:
    int offset_;
};

} // namespace solvenna::engine

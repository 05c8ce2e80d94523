// Shares one cell among the animations that several lines ask of it. Each gets its turn when its line is first shown;
// otherwise the cell belongs to that of the longest line.
#pragma once

#include "engine/slot/vo/CWinAniDef.h"
#include "engine/slot/win/winani/IWinAni.h"
#include "platform/core/Object.h"

namespace solvenna::engine {

class IWinAniGroupListener {
public:
    virtual ~IWinAniGroupListener() = default;
    virtual bool CanPlay(IWinAni& ani, bool firstTime) = 0;
    /// The animation has had its turn.
    virtual void OnEndAni(IWinAni& ani) = 0;
    virtual void OnReset() = 0;
};

/// Stands between a line and an animation, and lets the cell's group have its say.
class CWinAniGroupItem final : public Object, public IWinAni, public IWinAniListener {
public:
    CWinAniGroupItem(Weak<IWinAniGroupListener> group, IWinAni& ani);

    IWinAni& getWinAni() const { return *ani_; }

    void SetWinAniListener(IWinAniListener& listener) override { listener_ = listener; }
    void Play(bool firstTime) override;
    void Reset() override;
    int slotId() const override { return ani_->slotId(); }
    int GetPos() const override { return ani_->GetPos(); }
    int GetHPos() const override { return ani_->GetHPos(); }
    Rect GetRect() const override { return ani_->GetRect(); }
    void ToTopLayer(bool top) override { ani_->ToTopLayer(top); }
    std::vector<std::string> GetSoundsNames() const override { return ani_->GetSoundsNames(); }
    void setFastShow(bool fast) override { ani_->setFastShow(fast); }
    void setIntroShow(bool intro) override { ani_->setIntroShow(intro); }
    bool NeedWait() const override { return ani_->NeedWait(); }
    bool IsExtAni() const override { return ani_->IsExtAni(); }
    bool IsStackSymbols() const override { return ani_->IsStackSymbols(); }
    bool IsWildSound() const override { return ani_->IsWildSound(); }
    bool willSignal() const override { return listener_ && ani_->willSignal(); }
    CWinAniItemAni* getFirstWinAniItem() const override { return ani_->getFirstWinAniItem(); }

    void OnNextLine() override;
    void OnRemoveWinAni() override;
    void OnNextAni() override;

private:
    Weak<IWinAniGroupListener> group_;
    Ref<IWinAni> ani_;
    Weak<IWinAniListener> listener_;
};

class CWinAniGroup final : public Object, public IWinAniGroupListener {
public:
    void Push(IWinAni& ani, const CWinAniDef& def);
    /// Null when the cell has no animation of that id.
    CWinAniGroupItem* GetWinAni(std::string_view id) const;

    bool CanPlay(IWinAni& ani, bool firstTime) override;
    void OnEndAni(IWinAni& ani) override;
    void OnReset() override;

private:
    struct Entry {
        Ref<CWinAniGroupItem> item;
        int priority;
        std::string id;
    };

    int priorityOf(const IWinAni& ani) const;
    void resetAllBut(const IWinAni& kept);

    std::vector<Entry> entries_;
    Weak<IWinAni> top_;
    int topPriority_ = 0;
    /// The resets that the group makes itself leave the top as it is.
    bool locked_ = false;
};

} // namespace solvenna::engine

// One animation at one cell: groups of items that play in turn, over and over. The win display's updater steps it.
#pragma once

#include "engine/basecore/Updatable.h"
#include "engine/slot/win/winani/IWinAni.h"
#include "engine/slot/win/winani/IWinAniItem.h"

namespace solvenna::engine {

class CWinAni final : public Updatable, public IWinAni, public IWinAniItemListener {
public:
    // From the display to its animations. Only extended ones answer.
    static constexpr Message<> IS_EXT{"IS_EXT"};
    static constexpr Message<> PLAY_EXT{"PLAY_EXT"};
    /// Will END_EXT come?
    static constexpr Message<> WILL_END_EXT{"WILL_END_EXT"};
    /// All but the extended animations take their clips off.
    static constexpr Message<> REMOVE_EXT{"REMOVE_EXT"};
    /// To the display, whenever a group of an extended animation ends.
    static constexpr Message<> END_EXT{"END_EXT"};

    using Group = std::vector<Ref<IWinAniItem>>;

    struct Traits {
        int reel = 0;
        int anchorRow = 0;
        int cellRow = 0;
        Rect rect{};
        bool wait = false;
        bool extended = false;
        bool stack = false;
        bool wildSound = false;
    };

    explicit CWinAni(const Traits& traits) : traits_(traits) {}

    void Push(Group items);
    void PushSound(std::string name) { soundNames_.push_back(std::move(name)); }

    void Update() override;
    void dispose() override { removeItems(); }
    int ProcessMessage(const Envelope& msg) override;

    void SetWinAniListener(IWinAniListener& listener) override { listener_ = listener; }
    void Play(bool firstTime) override;
    int slotId() const override { return traits_.reel; }
    int GetPos() const override { return traits_.anchorRow; }
    int GetHPos() const override { return traits_.cellRow; }
    Rect GetRect() const override { return traits_.rect; }
    void ToTopLayer(bool top) override;
    std::vector<std::string> GetSoundsNames() const override { return soundNames_; }
    void Reset() override;
    void setFastShow(bool fast) override;
    void setIntroShow(bool intro) override;
    bool NeedWait() const override { return traits_.wait; }
    bool IsExtAni() const override { return traits_.extended; }
    bool IsStackSymbols() const override { return traits_.stack; }
    bool IsWildSound() const override { return traits_.wildSound; }
    bool willSignal() const override;
    CWinAniItemAni* getFirstWinAniItem() const override;

    void OnAniItemEnd() override { notices_.itemEnd = true; }
    void OnRemoveWinAni() override;
    void OnNextLine() override { notices_.nextLine = true; }
    void OnNextAni() override { notices_.nextAni = true; }
    void OnGoto(int offset) override { notices_.groupStep = offset; }

private:
    /// What the items of the current group have reported in one pass.
    struct Notices {
        bool itemEnd = false;
        bool nextLine = false;
        bool nextAni = false;
        int groupStep = 1;
    };

    /// A stack unfolds once, with its first group, and then stays with its second.
    bool hasIntroGroup() const { return traits_.stack && groups_.size() >= 2; }
    const Group& currentGroup() const;
    void showCurrentGroup(bool visible);
    /// Says whether another group has begun.
    bool runPass();
    void advance(int step);
    void removeItems();

    Traits traits_;
    std::vector<Group> groups_;
    std::vector<std::string> soundNames_;
    Weak<IWinAniListener> listener_;
    Notices notices_;
    int current_ = 0;
    bool playing_ = false;
    bool introPlayed_ = false;
};

} // namespace solvenna::engine

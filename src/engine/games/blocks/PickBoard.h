// A board of targets that the player opens one at a time. It shows each reply on the picked target, turns over the
// rest when the server ends the board, and reopens the picks of a resumed bonus. `proceed` follows every reply exactly
// once, whatever the reply lists or fails to list.
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/blocks/BoardTarget.h"
#include "engine/games/blocks/LevelReply.h"

namespace solvenna::engine {

/// How one game's board differs from another's.
struct PickBoardRules {
    /// The scene's child whose children "mcTarget0", "mcTarget1" and so on are the targets.
    std::string_view boardName = "mcContainer";
    /// A restore record that names an item off the board is logged, as a reply that does so is.
    bool logsWrongRestoredIds = true;
};

class PickBoard : public BaseContainer {
public:
    /// Makes a target with `make`: the board nests it in its own scope.
    using TargetMaker = std::function<Ref<BoardTarget>(Clip& clip, int index)>;

    explicit PickBoard(Clip& scene, PickBoardRules rules = {});

    /// After `init`. The targets live in the board's scope.
    void addTargets(const TargetMaker& makeTarget);
    void restore(const Value& record) override;
    void gotResponse(const Value& reply) override;
    void showOther() override;

    /// Whether that reply, or restore record, ends the board.
    virtual bool isFinal(const Value& reply) const { return reply["data"]["finished"].number() == 1; }

    /// A pick has been answered, and its target begins to open. There is no kind if the reply does not list it.
    OwnedCallback<std::optional<int>> winTypeReaction;

protected:
    Clip& clip() const { return *clip_; }

    virtual std::vector<LevelItem> itemsOf(const Value& reply) const;
    /// The number that the target shows.
    virtual double shownValue(const LevelItem& item) const { return item.value; }

private:
    /// False for an item that is not on the board, with a log line if `logsWrongId`.
    bool show(const LevelItem& item, Callback onShown, bool isOther, bool logsWrongId = true);
    void onPickShown();

    PickBoardRules rules_;
    Ref<Clip> clip_;
    std::vector<Ref<BoardTarget>> targets_;
};

} // namespace solvenna::engine

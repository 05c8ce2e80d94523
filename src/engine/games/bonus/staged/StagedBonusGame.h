// The base of the bonus games that run several parts one after another inside one scene: a board, then wheels, then
// a result, say. It keeps the step count and the last reply, sends each request with the scene locked, hands every
// reply to the present part, and switches parts with a `PartSwitch`. A game makes its parts in `makePart` and decides
// in `proceed`, when a part has shown a reply in full, what follows:
//
//     void proceed() override {
//         if (level() != parts().index() + 1)
//             return parts().switchTo(level() - 1, 2s, [this] { playPartIntro(); });
//         unlock();
//     }
#pragma once

#include "engine/games/bonus/staged/PartSwitch.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class StagedBonusGame : public BonusGame, protected PartFactory {
public:
    void update() override;

protected:
    explicit StagedBonusGame(Clip& scene, PartLabels labels = {});

    PartSwitch& parts() const { return *parts_; }
    const Value& lastReply() const { return lastReply_; }
    void setLastReply(const Value& reply) { lastReply_ = reply; }
    /// The reply's "data".
    Value data() const { return lastReply_["data"]; }
    /// The data's "level": 0 once the parts are over, else the number, from 1, of the part that comes next, of
    /// `count` parts. A number that names no part is logged and the present part's taken, so the game stays on it;
    /// in the reply that ends the present part (`finishLevel` 1) the part after it is taken, or 0 after the last.
    int partLevel(int count) const;

    /// Sends one step. The reply counts the step, becomes the last reply, and goes to the part, or to `onOpeningReply`
    /// while there is none.
    void request(const Value& options);
    /// The same with the scene locked, for a choice of the player.
    void sendRequest(const Value& options);
    void unlock() { scene().setInputEnabled(true); }
    /// The part's choice `index` as the request's options. Most games send index + 1.
    virtual Value optionsFor(int index) const { return index + 1; }

    virtual void onOpeningReply() {}
    /// Every reply, once it is counted and kept, before the part has it.
    virtual void onReply() {}
    /// The part has shown a reply in full.
    virtual void proceed() = 0;
    /// The part itself, without its hooks: the switch gives them, nests the part and calls its `init`.
    virtual Ref<BaseContainer> createPart(int index) = 0;
    /// A part's effect: an empty name stops them all.
    void playPartSound(std::string_view name, bool looped = false) const;

    /// The part is fully shown: it takes input from now on.
    void showPart();
    /// For a resumed game: the steps go on from the server's, and the last reply is the restore record.
    void resumeFrom(const Value& document);

private:
    Ref<BaseContainer> makePart(int index) final;

    Ref<PartSwitch> parts_;
    Value lastReply_;
};

} // namespace solvenna::engine

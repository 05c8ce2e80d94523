// The gamble's three states: asking for the stake, waiting for the player's choice, and showing the drawn card.
#pragma once

#include "engine/games/bonus/gamble/GambleOn2Cards.h"
#include "engine/games/bonus/gamble/StateManager.h"

namespace solvenna::engine {

// The base of the three states, which gives them the game and its accessor. A press does nothing
// unless a state overrides onPress(), so the buttons have no effect outside the choice.
class GambleOn2CardsState : public State {
public:
    explicit GambleOn2CardsState(GambleOn2Cards& game) : game_(game) {}

    virtual void onPress(GambleOn2Cards::ButtonId /*button*/) {}

protected:
    GambleOn2Cards& game() const { return *game_; }
    GambleOn2CardsAccessor& accessor() const { return game_->accessor(); }

private:
    // Weak, because the game holds the machine and the machine holds its states: a Ref back would
    // close a ring that keeps them all alive.
    Weak<GambleOn2Cards> game_;
};

class GambleOn2CardsInitState final : public GambleOn2CardsState {
public:
    // The key under which the machine files the state. It is static, so that another state can
    // name it in next() without having an instance.
    static constexpr std::string_view ALIAS = "GambleOn2CardsInitState";

    using GambleOn2CardsState::GambleOn2CardsState;

    std::string_view alias() const override { return ALIAS; }
    void start() override;
};

class GambleOn2CardsButtonSelect final : public GambleOn2CardsState {
public:
    static constexpr std::string_view ALIAS = "GambleOn2CardsButtonSelect";

    using GambleOn2CardsState::GambleOn2CardsState;

    std::string_view alias() const override { return ALIAS; }
    void start() override;
    void onPress(GambleOn2Cards::ButtonId button) override;

private:
    void showLastCards();
    void choose(int options, IBaseGame::ReplyHandler onReply);
    void onCollected(const Value& reply);
    void onCardDrawn(const Value& reply, bool choseRed);
};

class GambleOn2CardsCardShow final : public GambleOn2CardsState {
public:
    static constexpr std::string_view ALIAS = "GambleOn2CardsCardShow";

    using GambleOn2CardsState::GambleOn2CardsState;

    std::string_view alias() const override { return ALIAS; }
    void start() override;
};

} // namespace solvenna::engine

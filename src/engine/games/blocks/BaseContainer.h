// The interactive part of a bonus game's scene. It knows neither the host nor the server: its game sets the three
// hooks, calls `init`, and passes each reply on. The game nests the part in its own scope, so that the part's callbacks
// end with the game, and owns the hooks, so that they never call a game that has ended.
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/core/Value.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class BaseContainer : public Object {
public:
    explicit BaseContainer(Clip& scene) : scene_(scene) {}

    /// Finds the art and starts to take input.
    virtual void init() {}
    /// The game's intro has ended.
    virtual void showed() {}
    virtual void update() {}
    /// Gets the "restore" object of a resumed bonus.
    virtual void restore(const Value& /*record*/) {}
    virtual void gotResponse(const Value& reply) { lastReply_ = reply; }
    /// Reveals what was not chosen.
    virtual void showOther() {}
    /// Nothing reaches the part, or the game from it, afterwards.
    virtual void dispose();

    /// Asks the server about a choice, counted from 0.
    OwnedCallback<int> sendRequest;
    /// The part is over.
    OwnedCallback<> proceed;
    /// Plays an effect. An empty name stops all of them.
    OwnedCallback<std::string_view, bool> playSound;

protected:
    Clip& scene() const { return *scene_; }
    const Value& lastReply() const { return lastReply_; }
    void setLastReply(const Value& reply) { lastReply_ = reply; }
    int selectedId() const { return selectedId_; }

    void clickHandler(int id);
    void play(std::string_view name, bool looped = false) const;
    void stopSounds() const { play({}); }
    /// Calls `proceed`.
    void finish() const { proceed(); }

private:
    Ref<Clip> scene_;
    Value lastReply_;
    int selectedId_ = 0;
};

} // namespace solvenna::engine

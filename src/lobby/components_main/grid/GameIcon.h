// One game's tile: its icon and marks, its lock, and its download. A long press offers to remove the game's files.
#pragma once

#include "lobby/components_main/grid/GridTile.h"

namespace solvenna::lobby {

class GameIcon final : public GridTile {
public:
    static constexpr Milliseconds HOLD_TIME = 2000ms;

    struct Game {
        int level = 0;
        int category = 0;
        int id = 0;
        bool isNewIcon = false;
        /// Opened for this player, whatever the level.
        bool isFeatureIcon = false;
        std::string gameConfig{};
        bool isBig = false;

        bool operator==(const Game&) const = default;
    };

    explicit GameIcon(Game game);

    int level() const { return game_.level; }
    int getID() const { return game_.id; }
    bool isBig() const override { return game_.isBig; }

    bool locked() const { return locked_; }
    void setLocked(bool locked);

    void remove() override;

private:
    void listenToPointer();
    void showMarks() const;
    void loadIcon();
    void onMessage(const Envelope& msg);
    void onRelease();
    void offerRemoval();

    bool isPresent() const;
    void showPresence();
    void showCloud(bool shown);
    void showProgress(int percent);

    Game game_;
    Ref<Clip> art_;
    Ref<Clip> cloud_;
    Ref<Clip> progress_;
    Scope hold_;
    bool locked_ = false;
};

} // namespace solvenna::lobby

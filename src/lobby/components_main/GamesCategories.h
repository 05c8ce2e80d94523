// The game grid: pages of promotion tiles and game tiles. It removes itself when a game shows, and is made anew after.
#pragma once

#include "lobby/Framework.h"
#include "platform/core/Time.h"

namespace solvenna {
class Clip;
class DisplayObject;
} // namespace solvenna

namespace solvenna::lobby {

class GameIcon;
class ISlider;

class GamesCategories : public Module {
public:
    /// Null while a game runs.
    static GamesCategories* getInstance();

    void init() override;
    /// Builds the tiles from the game list and the promotions.
    void postInit();
    void remove() override;

    Clip& getGraphic() const { return *graphic_; }
    void setPage(int page, bool now = false);
    void setWait() const;
    /// Unlocks the tiles whose level the player has reached, but not those of coming games.
    void updateGames() const { unlockTiles(false); }

    /// Lifts the grid over the windows' shade, for the game pickers, and puts it back.
    void toTop() const;
    void toStart() const;
    void show() { fade(1, FADE_TIME); }
    void hide() { fade(0, FADE_TIME); }

    /// While it is set, choosing a tile runs nothing.
    bool restrictRunGames = false;

private:
    void onMessage(const Envelope& msg);
    void initGameIcons();
    void unlockTiles(bool alsoComing) const;
    static constexpr Seconds FADE_TIME = 0.5s;

    /// Fades in once whatever draws the stage has made the tiles.
    void fade(double alpha, Seconds time, Seconds delay = {});
    void moveToLayer(int index) const;

    Ref<Clip> graphic_;
    Ref<Clip> wait_;
    Ref<ISlider> slider_;
    std::vector<Ref<GameIcon>> gameIcons_;
    std::vector<Ref<BaseDisplayObject>> promoTiles_;
    int layerIndex_ = -1;
    /// Waits for the tiles' art before a fade in.
    Connection fading_;
};

} // namespace solvenna::lobby

// The game grid: pages of promotion tiles and game tiles. It stays, off the screen, while a game shows, and is made
// anew after only if the games or the promotions that it shows have changed meanwhile: making it costs the frame that
// leaves the game more than that frame can spare.
#pragma once

#include "lobby/Framework.h"
#include "lobby/components_main/grid/GameIcon.h"
#include "lobby/sharedinfo/Prices.h"
#include "platform/core/Time.h"

namespace solvenna {
class Clip;
class DisplayObject;
} // namespace solvenna

namespace solvenna::lobby {

class ISlider;
class UserInfo;

class GamesCategories : public Module {
public:
    static GamesCategories* getInstance();

    void init() override;
    /// Builds the tiles from the game list and the promotions.
    void postInit();
    /// Whether a game has shown since the tiles were made, and the game list or the promotions have changed meanwhile.
    [[nodiscard]] bool fellBehindAGame() const;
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
    static std::vector<PromoVO> promotionTiles(const UserInfo& user);
    static std::vector<GameIcon::Game> gameTiles(const UserInfo& user);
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
    /// What the tiles were made from.
    std::vector<PromoVO> shownPromotions_;
    std::vector<GameIcon::Game> shownGames_;
    bool outlastedAGame_ = false;
    int layerIndex_ = -1;
    /// Waits for the tiles' art before a fade in.
    Connection fading_;
};

} // namespace solvenna::lobby

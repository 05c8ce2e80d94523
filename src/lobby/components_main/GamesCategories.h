// The game grid: pages of promotion tiles and game tiles. It stays, off the screen, while a game shows, and is made
// anew after only if the games or the promotions that it shows have changed meanwhile: making it costs the frame that
// leaves the game more than that frame can spare. Its tiles are made a few a frame, those of the first page first, and
// it is laid out and fades in once the last is made.
#pragma once

#include "lobby/Framework.h"
#include "lobby/components_main/grid/GameIcon.h"
#include "lobby/sharedinfo/Prices.h"
#include "platform/core/Time.h"

#include <deque>
#include <optional>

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
    /// Builds the tiles from the game list and the promotions, over the next few frames.
    void postInit();
    /// Whether a game has shown since the tiles were made, and the game list or the promotions have changed meanwhile.
    [[nodiscard]] bool fellBehindAGame() const;
    void remove() override;

    Clip& getGraphic() const { return *graphic_; }
    /// Before the tiles are all made, the last page asked for is turned to once they are.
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
    /// What a frame makes of the tiles: a page and more, so that a grid of several pages takes a few frames.
    static constexpr int TILES_IN_A_FRAME = 8;

    void onMessage(const Envelope& msg);
    void planTiles();
    void makeSomeTiles();
    void layOutTiles();
    static std::vector<PromoVO> promotionTiles(const UserInfo& user);
    static std::vector<GameIcon::Game> gameTiles(const UserInfo& user);
    void unlockTiles(bool alsoComing) const;
    static constexpr Seconds FADE_TIME = 0.5s;

    /// Fades in once whatever draws the stage has made the tiles; while the tiles are being made, once they are.
    void fade(double alpha, Seconds time, Seconds delay = {});
    void startFade(double alpha, Seconds time, Seconds delay);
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

    struct Fade {
        double alpha = 1;
        Seconds time{};
        Seconds delay{};
    };
    struct Page {
        int page = 0;
        bool now = false;
    };
    /// Each makes one tile, in the slider's order.
    std::deque<Callback> unmade_;
    Scope making_;
    /// What was asked for while the tiles were being made.
    std::optional<Fade> fadeWhenMade_;
    std::optional<Page> pageWhenMade_;
};

} // namespace solvenna::lobby

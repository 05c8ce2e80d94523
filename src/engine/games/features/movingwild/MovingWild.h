// One wild figure that stands over a reel while its game's moving wilds run: it plays an intro where a wild landed,
// loops while it stands, walks to the neighbouring reel at the end of a loop once it has been given a step, and fades
// out when it steps off the reels or is sent away. It is not a module: its feature keeps a pool of them and hears of
// them only through the events that they dispatch. Its clips are its own; it puts them into the feature's wild layer
// and takes them out again, and those still there leave the layer when the feature ends.
#pragma once

#include "engine/games/blocks/EventDispatcher.h"
#include "platform/core/Connection.h"
#include "platform/movie/Clip.h"

#include <string>
#include <string_view>
#include <vector>

namespace solvenna::engine {

/// How one game's figures look and walk.
struct MovingWildLook {
    /// The standing figure, whose intro ends at "intro_end" and whose standing pose is "loop_start".
    std::string wild;
    /// The walks to the left and to the right; one clip may serve both.
    std::string walkLeft;
    std::string walkRight;
    /// +1 to the right, -1 to the left; 0 for left while free spins run and right otherwise.
    int direction = 0;
};

class MovingWild final : public Object {
public:
    static constexpr std::string_view EVENT_MOVING_COMPLETE = "event_moving_complete";
    static constexpr std::string_view EVENT_START_MOVING = "event_start_moving";
    static constexpr std::string_view EVENT_INTRO_WAS_SHOWN = "event_intro_was_shown";
    static constexpr std::string_view EVENT_LOOP_WAS_ENDED = "event_loop_was_ended";
    static constexpr std::string_view EVENT_START_HIDING = "event_start_hiding";
    /// The child that carries the loop and the walk.
    static constexpr std::string_view MC_INNER = "mcInner";
    static constexpr std::string_view LABEL_INTRO_END = "intro_end";
    static constexpr std::string_view LABEL_LOOP_START = "loop_start";
    static constexpr Seconds DELAY_TO_HIDE_WILD = 0.5s;

    /// Takes instance `poolIndex` of each clip, so that no two figures of a pool share one; throws for a clip, or an
    /// "mcInner", that the art lacks.
    MovingWild(const MovingWildLook& look, Container& layer, const EventDispatcher& events,
               std::vector<Point> reelPositions, int poolIndex, int bonusId = 0);

    /// Throws, naming what is missing, unless the game's art has every clip of the look, with its "mcInner". A figure
    /// is made in the middle of a reel's stop, where an error would keep the spin from ending, so its feature asks
    /// this once, when it starts.
    static void checkArt(const MovingWildLook& look);

    /// The standing figure.
    const Clip& clip() const { return *wild_; }
    int reelId() const { return reelId_; }
    /// Before `show` or `restore`.
    void setReelId(int reel) { reelId_ = reel; }
    int bonusId() const { return bonusId_; }
    bool isHidden() const { return isHidden_; }
    bool isHiding() const { return isHiding_; }
    bool isShowingIntro() const { return isShowingIntro_; }
    bool isMoving() const { return isMoving_; }
    bool isWaitingForLoopCommand() const { return isWaitingForLoopCommand_; }
    bool needToMove() const { return needToMove_; }
    /// Neither free nor fading.
    bool isOnReels() const { return !isHidden_ && !isHiding_; }
    /// Free, and done with everything that it played.
    bool isFree() const { return isHidden_ && !isMoving_ && !isHiding_ && !isShowingIntro_; }
    bool canMoveWithReel() const { return canMoveWithReel_; }
    void setCanMoveWithReel(bool slides) { canMoveWithReel_ = slides; }

    /// Takes one step to the neighbouring reel, which it walks at the end of its loop; off the reels it hides.
    void step();

    /// Plays the intro at its reel. Waiting for the loop command, it loops straight after; else it stands still then.
    void show(bool waitingForLoopCommand = false);
    /// Stands looping at its reel at once.
    void restore();
    void loop();
    void hide(bool immediately = false);
    void updatePosY(double y);

private:
    int reels() const { return static_cast<int>(reelPositions_.size()); }
    int stepDirection() const;
    Point placeOf(int reel) const { return reelPositions_.at(reel); }

    void putOn(Clip& clip, std::optional<int> index = std::nullopt);
    /// Where it lay, if the layer held it.
    std::optional<int> takeOff(Clip& clip);
    void onIntroEnd();
    void runLoopCycle();
    void onLoopEnd();
    void walk();
    void onWalkEnd();
    Connection playInner(Clip& clip, int frames, Callback onEnd);
    void resetState();

    Ref<Clip> wild_;
    Ref<Clip> walkLeft_;
    Ref<Clip> walkRight_;
    int direction_;
    Container& layer_;
    const EventDispatcher& events_;
    std::vector<Point> reelPositions_;
    int bonusId_;

    int reelId_ = -1;
    bool isHidden_ = true;
    bool isHiding_ = false;
    bool isShowingIntro_ = false;
    bool needToMove_ = false;
    bool isMoving_ = false;
    bool isWaitingForLoopCommand_ = false;
    bool canMoveWithReel_ = false;

    Connection intro_;
    Connection inner_;
    Connection fade_;
};

} // namespace solvenna::engine

// The players by experience: three on a podium, and the rest in a paged strip.
#pragma once

#include "lobby/components/AvatarTile.h"
#include "lobby/windows/BaseWindow.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Value.h"

#include <deque>

namespace solvenna::lobby {

class TouchSlider;

/// One entry. It is never shown itself, only a picture of it.
class Leader final : public AvatarTile {
public:
    static constexpr int DEFAULT_IMG_WIDTH = 117;

    /// Calls back when the photo has come, or has failed to.
    Leader(OwnedCallback<> onLoaded, const std::string& level, int place, const std::string& name,
           const std::string& pictureUrl);

    Ref<DisplayObject> getAsBitmap() const;
};

class LeaderboardContent final : public BaseObject {
public:
    static constexpr int FRIENDS_MARGIN = 7;
    static constexpr int VISIBLE_ITEMS = 6;
    /// Entries made in a frame while the list is being built.
    static constexpr int LEADERS_IN_A_FRAME = 3;

    explicit LeaderboardContent(Container& view) : view_(view) {}

    void init();
    void getLbScores(int timeRange);
    void dispose();
    Container& view() const { return *view_; }

private:
    void buildLeaders(const Value& scores);
    /// Makes the next few entries, and the rest in the frames after.
    void makeSomeLeaders();
    void showLeaders();
    /// Shows the leaders in sight once their art is made; true once it has.
    bool revealLeaders();

    Ref<Container> view_;
    Ref<Clip> wait_;
    Ref<TouchSlider> slider_;
    std::vector<Ref<Leader>> leaders_;
    /// The entries of the list still to be made, in their order.
    std::deque<Value::Member> unmade_;
    /// How many entries the list has, each of which calls back once its photo has come.
    std::size_t listed_ = 0;
    std::size_t loadedCount_ = 0;
    Connection making_;
    /// The pictures in sight, hidden until their art is made.
    std::vector<Ref<DisplayObject>> arriving_;
    /// How many of them, from the first, have answered that their art is ready.
    std::size_t prepared_ = 0;
    Connection revealing_;
};

class WindowLeaderboard final : public BaseWindow {
public:
    static constexpr std::string_view CONTENT_NAME = "content";

    explicit WindowLeaderboard(bool shade);

    void init() override { content_->getLbScores(0); }
    void remove() override;

private:
    void addedToStageHandler() override;

    Ref<LeaderboardContent> content_;
};

} // namespace solvenna::lobby

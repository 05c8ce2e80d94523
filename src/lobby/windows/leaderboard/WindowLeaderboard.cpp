#include "lobby/windows/leaderboard/WindowLeaderboard.h"

#include "lobby/components/PictureDiagnostics.h"
#include "lobby/components/slider/TouchSlider.h"
#include "lobby/def/ArtDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/utils/ClientUtils.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace solvenna::lobby {

namespace {

constexpr int PODIUM_PLACES = 3;

double experienceOf(const Value::Member& entry) {
    const double experience = entry.second["exp"].number();
    return std::isnan(experience) ? 0 : experience;
}

} // namespace

Leader::Leader(OwnedCallback<> onLoaded, const std::string& level, int place, const std::string& name,
               const std::string& pictureUrl)
    : AvatarTile("user.LeaderBoardItem") {
    setPersonName(name);
    setPositionNumber(place);
    auto& levelField = art().child<TextField>("tfLevel");
    levelField.setBold(true);
    levelField.setText(level);
    art()
        .child<Container>("photoContainer")
        .add<RemotePicture>(onLoaded, PICTURE_DIAGNOSTICS)
        .load(pictureUrl, DEFAULT_IMG_WIDTH);
}

Ref<DisplayObject> Leader::getAsBitmap() const {
    const auto picture = make<Bitmap>(ClientUtils::getBitmap(*this));
    picture->setName("leader" + personName());
    return picture;
}

void LeaderboardContent::init() {
    wait_ = view_->child<Clip>("wait");
    wait_->setInputEnabled(false);
    view_->child("leadersContainer").setInputEnabled(false);
    slider_ = make<TouchSlider>(view_->child<Container>("leadersContainer.leadersContainerForScroll"),
                                TouchSlider::TYPE_HORIZONTAL);
    slider_->setMargin(FRIENDS_MARGIN);
    slider_->setVisibleItems(VISIBLE_ITEMS);
    slider_->setPrevNextButtons(view_->child("btnLeft"), view_->child("btnRight"));
}

void LeaderboardContent::getLbScores(int timeRange) {
    revealing_.cancel();
    making_.cancel();
    unmade_.clear();
    arriving_.clear();
    prepared_ = 0;
    slider_->clear();
    view_->addChild(wait_).play();
    // A refused or lost request shows an empty board, which ends the wait as a list would.
    getModule<ServerConnManager>().getLbScores(timeRange, "",
                                               {this, [this](const Value& scores) { buildLeaders(scores); }},
                                               {this, [this](const std::string&) { buildLeaders(Value()); }});
}

void LeaderboardContent::buildLeaders(const Value& scores) {
    std::vector<Value::Member> entries = scores.members();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& one, const auto& other) { return experienceOf(one) > experienceOf(other); });
    making_.cancel();
    leaders_.clear();
    unmade_.assign(entries.begin(), entries.end());
    listed_ = entries.size();
    loadedCount_ = 0;
    if (entries.empty())
        showLeaders();
    else
        makeSomeLeaders();
}

void LeaderboardContent::makeSomeLeaders() {
    const auto onLoaded = [this] {
        // The last photo is fitted only after this call.
        if (++loadedCount_ == listed_)
            callNextFrame(this, [this] { showLeaders(); });
    };
    // Each entry lays out its texts and asks for its photo, which for a long list is more than one frame should take;
    // nothing of them shows until every photo has come.
    for (int made = 0; made < LEADERS_IN_A_FRAME && !unmade_.empty(); ++made) {
        auto [id, entry] = std::move(unmade_.front());
        unmade_.pop_front();
        leaders_.push_back(make<Leader>(OwnedCallback<>{this, onLoaded}, entry["lv"].text(), countOf(leaders_) + 1,
                                        split(entry["nm"].text(), " ").front(),
                                        FacebookManager::getGraphImageForFBID(id, Leader::DEFAULT_IMG_WIDTH)));
    }
    if (!unmade_.empty())
        making_ = callNextFrame(this, [this] { makeSomeLeaders(); });
}

void LeaderboardContent::showLeaders() {
    int place = 0;
    arriving_.clear();
    prepared_ = 0;
    for (const auto& leader : std::exchange(leaders_, {})) {
        const Ref<DisplayObject> picture = leader->getAsBitmap();
        // Those in sight wait hidden, with the wait icon, until their art is made; the rest are made as they scroll in.
        if (place < PODIUM_PLACES + VISIBLE_ITEMS) {
            picture->setVisible(false);
            arriving_.push_back(picture);
        }
        if (++place <= PODIUM_PLACES)
            view_->child<Container>(concat("top", place)).addChild(picture);
        else
            slider_->addItem(*picture);
    }
    revealing_.cancel();
    if (!revealLeaders())
        revealing_ = onFrameStart(this, [this] {
            if (revealLeaders())
                revealing_.cancel();
        });
}

bool LeaderboardContent::revealLeaders() {
    // Whatever draws the stage makes one ready at a time, and keeps only the last few ready: one that has answered is
    // not asked again, or the first would be let go of as the last is made, and the list would never show.
    while (prepared_ < arriving_.size()) {
        const DisplayObject& picture = *arriving_[prepared_];
        if (picture.stage() && !runtime().stage().prepareToShow(picture))
            return false;
        ++prepared_;
    }
    prepared_ = 0;
    for (const Ref<DisplayObject>& picture : std::exchange(arriving_, {}))
        picture->setVisible(true);
    wait_->removeFromParent();
    wait_->stop();
    getModule<WindowsClientManager>().disableMouseLock();
    slider_->activate();
    return true;
}

void LeaderboardContent::dispose() {
    if (slider_)
        slider_->remove();
    making_.cancel();
    unmade_.clear();
    leaders_.clear();
    remove();
}

WindowLeaderboard::WindowLeaderboard(bool shade)
    : BaseWindow(ArtDef::WINDOW_LEADER_BOARD, shade, true),
      content_(make<LeaderboardContent>(graphicMC->child<Container>(CONTENT_NAME))) {
    setTextByKey(TITLE_TF, LocalDef::WINDOW_LEADER_BOARD_TITLE);
}

void WindowLeaderboard::addedToStageHandler() {
    BaseWindow::addedToStageHandler();
    content_->init();
    const Rect area = content_->view().boundsIn(*this);
    content_->view().moveBy(0, (screenBottomIn(*this) - area.y - area.height) / 2);
}

void WindowLeaderboard::remove() {
    content_->dispose();
    BaseWindow::remove();
}

} // namespace solvenna::lobby

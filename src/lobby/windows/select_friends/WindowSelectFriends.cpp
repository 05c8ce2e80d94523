/*
 * Shows the friends of the model in two lists and moves rows between them by click or in bulk.
 * currentLeft_ holds those not picked, whatever the search says, and the left list is rebuilt from
 * it by updateContainers() after each change; the right list is itself the record of who is
 * picked. Loading starts in init(), and the send button gets its action once friends have arrived.
 * Sending hands the picked ids to the subclass's clickLogic(), which must lead to endSending()
 * before the button works again.
 */
#include "lobby/windows/select_friends/WindowSelectFriends.h"

#include "lobby/Tweens.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/ui/CustomInputTextField.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds FADE_TIME = 0.5s;

ListItem& asRow(const Ref<DisplayObject>& item) {
    return *item.as<ListItem>();
}

} // namespace

// The send button starts with an empty callback, so a press before the friends are in does
// nothing. The search callback uses left_ and right_, which are declared, and therefore built,
// before search_.
WindowSelectFriends::WindowSelectFriends(std::string_view artName, bool shade, const Wording& wording)
    : BaseWindow(artName, shade, true),
      model(make<SelectFriendsModel>(ListItem::ClickHandler{this, [this](ListItem& row) { onRowClick(row); }})),
      left_(makeList("left.container", "leftScroll")),
      right_(makeList("right.container", "rightScroll")),
      search_(make<CustomInputTextField>(
          graphicMC->child<Clip>("inputTF"), [this] { updateContainers(); },
          LocaleManager::getString(LocalDef::MAIN_FIND_FRIENDS))),
      btnSend_(addButton("btnSend", wording.send, {})) {
    addButton("btnSelect", LocalDef::BUTTON_SELECT_ALL, [this] { selectAll(); });
    addButton("btnUnselect", LocalDef::BUTTON_UNSELECT_ALL, [this] { unselectAll(); }).setVisible(false);
    setTextByKey(TITLE_TF, wording.title);
    setTextByKey("tip.text", wording.tip);
    setTextByKey("tip2.text", wording.limitTip);

    graphicMC->child("wait").setInputEnabled(false);
    for (DisplayObject* tip : {&graphicMC->child("tip"), &graphicMC->child("tip2")}) {
        tip->setInputEnabled(false);
        tip->setAlpha(0);
        tip->setVisible(false);
    }
}

Ref<TouchSliderListOptimized> WindowSelectFriends::makeList(std::string_view container, std::string_view scroll) const {
    const auto list =
        make<TouchSliderListOptimized>(graphicMC->child<Container>(container), TouchSlider::TYPE_VERTICAL);
    list->setMargin(ITEMS_MARGIN);
    list->setVisibleItems(VISIBLE_ITEMS);
    list->setScrollIndicator(graphicMC->child<Container>(scroll));
    return list;
}

void WindowSelectFriends::init() {
    model->loadFriend([this] { onFriendsLoad(); });
}

void WindowSelectFriends::remove() {
    search_->deactivate();
    left_->remove();
    right_->remove();
    model->remove();
    BaseWindow::remove();
}

void WindowSelectFriends::onFriendsLoad() {
    if (model->noFriends()) {
        askToClose();
        showNoFriendsAlert();
        return;
    }
    fade("wait", false);
    loadAllList();
    left_->unLockDrag();
    right_->unLockDrag();
    btnSend_->setCallback([this] { send(); });
}

// A friend reported in both groups is listed once, with the row of the invitable group, because
// that group goes first. The set holds views into the rows' own ids, which the model keeps alive
// during the loop.
void WindowSelectFriends::loadAllList() {
    right_->clear();
    currentLeft_.clear();
    std::set<std::string_view> listed;
    for (const auto* rows : {&model->getNotInAppFriends(), &model->getInAppFriends()})
        for (const auto& row : *rows)
            if (listed.insert(row->getData()).second)
                moveToLeft(*row);
    updateContainers();
}

// With a full right list a click on a left row moves nothing, but updateContainers() still runs
// and brings up the limit tip.
void WindowSelectFriends::onRowClick(ListItem& row) {
    if (right_->contains(row))
        moveToLeft(row);
    else if (!isFull())
        moveToRight(row);
    updateContainers();
    playClick();
}

// Takes the rows that match the search, in name order, until the limit: with 45 picked and 20
// matching, the first 5 move. matchingRows() returns its own copy, so moveToRight() may erase from
// currentLeft_ during the loop.
void WindowSelectFriends::selectAll() {
    right_->lockPaint();
    for (const auto& row : matchingRows())
        if (!isFull())
            moveToRight(*row);
    right_->unLockPaint();
    updateContainers();
}

void WindowSelectFriends::unselectAll() {
    right_->lockPaint();
    // Each pass shortens the right list, so the front is fetched anew instead of iterating over a
    // list that changes.
    while (right_->getItemsCount() > 0)
        moveToLeft(asRow(right_->getItems().front()));
    right_->unLockPaint();
    updateContainers();
}

// These two leave the left list itself to updateContainers().

void WindowSelectFriends::moveToRight(ListItem& row) {
    tipSwitch(false);
    row.setUnSelectSkin();
    right_->addItem(row);
    std::erase(currentLeft_, &row);
}

void WindowSelectFriends::moveToLeft(ListItem& row) {
    // The reference is taken before the right list lets go of the row, as the model may have
    // dropped it already and the row must not lose its last holder.
    currentLeft_.emplace_back(row);
    if (right_->contains(row))
        right_->removeItem(row);
    row.removeFromParent();
    row.hide();
    row.setNormalSkin();
}

// The search ignores case but the order does not: "Zoe" comes before "adam". Rows with equal names
// keep their order from currentLeft_.
SelectFriendsModel::Rows WindowSelectFriends::matchingRows() const {
    SelectFriendsModel::Rows rows = currentLeft_;
    if (search_->haveText()) {
        const std::string wanted = toLower(search_->getText());
        std::erase_if(rows, [&](const auto& row) { return !solvenna::contains(toLower(row->itemName), wanted); });
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& one, const auto& other) { return one->itemName < other->itemName; });
    return rows;
}

void WindowSelectFriends::updateContainers() {
    // Rows that the search leaves out do not get into the rebuilt list, so each row is hidden here
    // first.
    for (const auto& row : currentLeft_)
        row->hide();
    left_->lockPaint();
    left_->clear();
    for (const auto& row : matchingRows())
        left_->addItem(*row);
    left_->unLockPaint();

    // Exactly one of the two buttons shows. Select gives way to unselect when the limit is reached
    // and when the left list is empty, which includes a search without matches.
    const bool canPick = left_->getItemsCount() > 0 && !isFull();
    graphicMC->child("btnSelect").setVisible(canPick);
    graphicMC->child("btnUnselect").setVisible(!canPick);
    // The limit tip is refreshed while the list is full, and faded out once when it is no longer
    // full.
    if (isFull() || graphicMC->child("tip2").visible())
        tipMaxSwitch(isFull());
}

std::vector<std::string> WindowSelectFriends::getSelectedIdsArray() const {
    std::vector<std::string> ids;
    for (const auto& item : right_->getItems())
        ids.push_back(asRow(item).getData());
    return ids;
}

void WindowSelectFriends::send() {
    if (right_->getItemsCount() == 0) {
        tipSwitch(true);
        return;
    }
    // Turned off before clickLogic(), so that a second press cannot send the same friends again
    // while the first is under way.
    btnSend_->getGraphic()->setClickable(false);
    fade("wait", true);
    clickLogic(getSelectedIdsArray());
}

void WindowSelectFriends::endSending() {
    fade("wait", false);
    btnSend_->getGraphic()->setClickable(true);
}

void WindowSelectFriends::tipMaxSwitch(bool on) {
    const int sent = model->friendsSent();
    const int all = model->allFriendsCount();
    auto& bar = graphicMC->child<Clip>("tip2.percents");
    // Integer arithmetic: 5 sent of 20 on a bar of 60 frames gives frame 15, while 1 of 200 gives
    // 0 and is raised to 1, the first frame. A total of 0 skips the division.
    bar.gotoAndStop(all > 0 ? std::max(sent * bar.totalFrames() / all, 1) : 1);
    setText("tip2.sent", LocaleManager::getString(LocalDef::MAIN_INVITES_SENT, sent, all));
    fade("tip2", on);
}

void WindowSelectFriends::fade(std::string_view child, bool in) {
    DisplayObject& art = graphicMC->child(child);
    if (!in && !art.visible())
        return;
    // Art must be visible for a fade in either direction to be seen. After a fade out the final
    // step hides it, which also lets the check above skip a second one.
    art.setVisible(true);
    // The wait clip leaves at the usual pace; the tips come and go alike.
    const Ease ease = in || child != "wait" ? Ease::SineIn : Ease::ExpoOut;
    tween(this, art, FADE_TIME).alpha(in ? 1 : 0).ease(ease).then([&art, in] { art.setVisible(in); });
}

} // namespace solvenna::lobby

// The two-list friend picker. On the left are those who can be picked, sorted and searchable; on the right the picked.
#pragma once

#include "lobby/windows/BaseWindow.h"
#include "lobby/windows/select_friends/SelectFriendsModel.h"

namespace solvenna::lobby {

class CustomInputTextField;

class WindowSelectFriends : public BaseWindow {
public:
    static constexpr int MAX_TO_SEND = 50;
    static constexpr int VISIBLE_ITEMS = 6;
    static constexpr int ITEMS_MARGIN = 2;

    void init() override;
    void remove() override;

protected:
    /// The keys of the texts in which the pickers differ.
    struct Wording {
        std::string_view title;
        std::string_view tip;
        std::string_view limitTip;
        std::string_view send;
    };

    WindowSelectFriends(std::string_view artName, bool shade, const Wording& wording);

    /// An override first takes those whom it does not offer out of the model.
    virtual void onFriendsLoad();
    virtual void showNoFriendsAlert() = 0;
    /// Send was pressed for these friends. It stays off until endSending().
    virtual void clickLogic(const std::vector<std::string>& ids) = 0;

    void endSending();
    /// Starts afresh with whoever is left in the model.
    void loadAllList();

    Ref<SelectFriendsModel> model;

private:
    Ref<TouchSliderListOptimized> makeList(std::string_view container, std::string_view scroll) const;
    void onRowClick(ListItem& row);
    void selectAll();
    void unselectAll();
    void send();

    void moveToRight(ListItem& row);
    void moveToLeft(ListItem& row);
    bool isFull() const { return right_->getItemsCount() >= MAX_TO_SEND; }
    SelectFriendsModel::Rows matchingRows() const;
    void updateContainers();
    std::vector<std::string> getSelectedIdsArray() const;

    void tipSwitch(bool on) { fade("tip", on); }
    void tipMaxSwitch(bool on);
    void fade(std::string_view child, bool in);

    Ref<TouchSliderListOptimized> left_;
    Ref<TouchSliderListOptimized> right_;
    /// Everybody who can be picked, whatever is searched for.
    SelectFriendsModel::Rows currentLeft_;
    Ref<CustomInputTextField> search_;
    Ref<ButtonWithTf> btnSend_;
};

} // namespace solvenna::lobby

/*
 * Shows one friend of a list as a bitmap, in one of two skins. A picture is drawn when its skin is
 * first shown, kept for later changes of skin, and dropped when the item is hidden, so a long list
 * holds pictures only for the items in sight.
 */
#include "lobby/windows/select_friends/ListItem.h"

#include "lobby/LobbyArt.h"
#include "lobby/def/ArtDef.h"
#include "lobby/ui/CustomTextField.h"
#include "lobby/utils/ClientUtils.h"
#include "platform/display/Bitmap.h"

namespace solvenna::lobby {

ListItem::ListItem(std::string friendName, std::string id, ClickHandler onClicked)
    : itemName(std::move(friendName)), id_(std::move(id)), display_(add<Bitmap>()) {
    setName("friend" + id_);
    setClickable();
    setVisible(false);
    onClick(this, [this, onClicked] { onClicked(*this); });
}

void ListItem::show() {
    // A reference, so that the picture drawn below is kept for this skin.
    Ref<Image>& picture = pictures_[skin_];
    if (!picture) {
        const auto art =
            LobbyArt::create(skin_ == TYPE_NORMAL ? ArtDef::SELECT_FRIENDS_ITEM : ArtDef::UN_SELECT_FRIENDS_ITEM);
        art->gotoAndStop(1);
        CustomTextField::safeSetText(art->child<TextField>("nameTF"), itemName);
        picture = ClientUtils::getBitmap(*art);
    }
    if (display_->image() != picture)
        display_->setImage(picture);
    setVisible(true);
}

void ListItem::hide() {
    if (!visible())
        return;
    setVisible(false);
    display_->setImage({});
    pictures_ = {};
}

void ListItem::destroy() {
    scope().close();
    hide();
}

void ListItem::setSkin(Skin skin) {
    skin_ = skin;
    // A hidden item only notes the skin, and draws it when next shown.
    if (visible())
        show();
}

} // namespace solvenna::lobby

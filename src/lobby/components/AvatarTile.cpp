/*
 * Fills the art of a person's tile. The name and the place are written into their live fields, and
 * freeze then hides the part and shows a picture of it; the level goes through Label and stays a
 * live field. A frozen part remains in the art, so a later call writes into it again.
 */
#include "lobby/components/AvatarTile.h"

#include "lobby/LobbyArt.h"
#include "lobby/components/Label.h"
#include "lobby/components/PictureDiagnostics.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/localization/constants/LocalDef.h"
#include "lobby/ui/CustomTextField.h"
#include "lobby/utils/ClientUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

namespace {

constexpr int OTHER_PLACES_FRAME = 4;

} // namespace

AvatarTile::AvatarTile(std::string_view artClass) : AvatarTile(LobbyArt::create(artClass)) {}

AvatarTile::AvatarTile(Ref<Clip> art) : art_(art) {
    addChild(art_);
}

void AvatarTile::setPersonName(std::string name) {
    personName_ = std::move(name);
    auto& field = art_->child<TextField>("tfName");
    field.setBold(true);
    CustomTextField::safeSetText(field, personName_);
    freeze(field, namePicture_);
}

void AvatarTile::setLevel(std::string_view level) {
    Label::fill(art_->find<TextField>("tfLevel"), LocaleManager::getString(LocalDef::MAIN_FRIEND_LEVEL, level));
}

void AvatarTile::setPositionNumber(int place) {
    auto& medal = art_->child<Clip>("posShower");
    // Place 2 stops on frame 2, while 4, 57 and 0 all stop on frame 4. The number is written after
    // the jump, because each frame has its own field for it.
    medal.gotoAndStop(place >= 1 && place < OTHER_PLACES_FRAME ? place : OTHER_PLACES_FRAME);
    Ref<TextField>(medal.findDescendant<TextField>("tfN"))->setText(concat(place));
    freeze(medal, placePicture_);
}

void AvatarTile::setPic(const std::string& url) {
    auto& holder = art_->child<Container>("photoContainer");
    holder.removeAllChildren();
    holder.add<RemotePicture>(OwnedCallback<>{}, PICTURE_DIAGNOSTICS).load(url);
}

void AvatarTile::freeze(DisplayObject& part, Weak<DisplayObject>& picture) {
    if (picture)
        picture->removeFromParent();
    Container& parent = *part.parent();
    // With the part at index 3 the picture goes in at 4, so whatever covered the part also covers
    // its picture.
    picture = parent.addChildAt(ClientUtils::rasterizeClip(part), parent.indexOf(part) + 1);
    part.setVisible(false);
}

} // namespace solvenna::lobby

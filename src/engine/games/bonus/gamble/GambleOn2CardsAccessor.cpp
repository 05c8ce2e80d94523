/*
 * Finds the gamble scene's parts by name and sets the frames and visibility that show how the game
 * stands. Cards and shuffler are looked up afresh on each call, and a missing one is passed over,
 * while the three amount texts are made once in the constructor. The small row has no list of its
 * own: which places are taken is read back from the clips' visibility, so resetSmallCards() has to
 * come before a row is filled anew.
 */
#include "engine/games/bonus/gamble/GambleOn2CardsAccessor.h"

#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

namespace {

/// Given back to the scene when the accessor ends.
Ref<CurrencyTextField> amountText(Owner owner, Clip& scene, std::string_view name, const std::string& currency) {
    const auto text = make<BitmapTextField>(scene.child<TextField>(name));
    text->disposeWith(owner);
    return make<CurrencyTextField>(*text, currency);
}

void rest(Clip* clip, int frame, bool visible) {
    if (!clip)
        return;
    clip->gotoAndStop(frame);
    clip->setVisible(visible);
}

} // namespace

GambleOn2CardsAccessor::GambleOn2CardsAccessor(Clip& scene, const std::string& currency)
    : scene_(scene),
      bet_(amountText(this, scene, "TxtBank", currency)),
      double_(amountText(this, scene, "TxtDouble", currency)),
      caption_(amountText(this, scene, "Cpt", currency)) {}

void GambleOn2CardsAccessor::resetBigCard() {
    rest(scene_->find<Clip>("BigCard"), 1, false);
}

void GambleOn2CardsAccessor::setBigCard(const GambleOn2CardsCard& card) {
    rest(scene_->find<Clip>("BigCard"), card.frame(), true);
}

Clip* GambleOn2CardsAccessor::getSmallCard(int place) const {
    return scene_->find<Clip>(concat("SmallCard", place, ".Card"));
}

DisplayObject* GambleOn2CardsAccessor::getSmallCardBack(int place) const {
    return scene_->find(concat("SmallCard", place, ".Back"));
}

void GambleOn2CardsAccessor::showSmallCard(int place, int frame, bool faceUp) {
    rest(getSmallCard(place), frame, faceUp);
    if (DisplayObject* back = getSmallCardBack(place))
        back->setVisible(!faceUp);
}

void GambleOn2CardsAccessor::resetSmallCards() {
    for (int place = 1; place <= SMALL_CARD_COUNT; ++place)
        showSmallCard(place, 1, false);
}

// With places 1 to 5 taken and 6 face down, the cards in 2 to 5 move to 1 to 4 and the new one
// goes into 5. Place 6 only tells whether the row may move: where its clip is missing or already
// shows a face, a full row stays as it is.
void GambleOn2CardsAccessor::pushSmallCard(const GambleOn2CardsCard& card) {
    const auto isFree = [this](int place) { return getSmallCard(place) && !getSmallCard(place)->visible(); };
    for (int place = 1; place < SMALL_CARD_COUNT; ++place) {
        if (isFree(place)) {
            showSmallCard(place, card.frame(), true);
            return;
        }
    }
    if (!isFree(SMALL_CARD_COUNT))
        return;
    // The upward order matters: each place is read before the next turn overwrites it.
    for (int place = 2; place < SMALL_CARD_COUNT; ++place)
        if (const Clip* moved = getSmallCard(place))
            showSmallCard(place - 1, moved->currentFrame(), moved->visible());
    showSmallCard(SMALL_CARD_COUNT - 1, card.frame(), true);
}

void GambleOn2CardsAccessor::startShuffler() {
    if (Clip* shuffler = scene_->find<Clip>("Shuffler")) {
        shuffler->gotoAndPlay(1);
        shuffler->setVisible(true);
    }
}

void GambleOn2CardsAccessor::stopShuffler(bool visible) {
    rest(scene_->find<Clip>("Shuffler"), 1, visible);
}

} // namespace solvenna::engine

// The named parts of the gamble's scene. The three texts are required, and give their fields back when the game ends;
// cards and shuffler are skipped where missing.
#pragma once

#include "engine/games/bonus/gamble/GambleOn2CardsCard.h"
#include "engine/slot/bonus/CurrencyTextField.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class GambleOn2CardsAccessor final : public Object {
public:
    /// The row's last place stays face down, for the card to come.
    static constexpr int SMALL_CARD_COUNT = 6;

    GambleOn2CardsAccessor(Clip& scene, const std::string& currency);

    CurrencyTextField& betTextField() const { return *bet_; }
    CurrencyTextField& doubleTextField() const { return *double_; }
    CurrencyTextField& cptTextField() const { return *caption_; }

    void resetBigCard();
    void setBigCard(const GambleOn2CardsCard& card);

    void resetSmallCards();
    /// Into the first free place; when only the last is free, the oldest card makes room.
    void pushSmallCard(const GambleOn2CardsCard& card);

    void startShuffler();
    void stopShuffler(bool visible);

private:
    Clip* getSmallCard(int place) const;
    DisplayObject* getSmallCardBack(int place) const;
    void showSmallCard(int place, int frame, bool faceUp);

    Ref<Clip> scene_;
    Ref<CurrencyTextField> bet_;
    Ref<CurrencyTextField> double_;
    Ref<CurrencyTextField> caption_;
};

} // namespace solvenna::engine

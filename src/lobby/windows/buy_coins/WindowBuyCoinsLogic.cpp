/*
 * Runs the two tabs of the coin shop on art that it is given. The constructor makes the tab
 * buttons, then the lines, and finally selects the coin tab, which needs both buttons to exist. A
 * tap on a coin line updates the look of the lines before the window's callback gets the index;
 * taps on wheel spins are handled by a separate logic object and its own callback. remove() takes
 * down what was built here.
 */
#include "lobby/windows/buy_coins/WindowBuyCoinsLogic.h"

#include "lobby/components/Label.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/ui/ButtonWithTf.h"
#include "platform/core/Error.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

namespace {

constexpr std::string_view COINS_TAB = "coins";
constexpr std::string_view ROTATIONS_TAB = "rotations";

/// The tab's line clips, as far as there are packs for them. The others are hidden.
std::vector<Clip*> takeLineClips(const Container& tab, std::size_t packCount) {
    std::vector<Clip*> clips = tab.numbered<Clip>("line", 0);
    // Hides from the end: with six clips and four packs, the last two are hidden and dropped. With
    // more packs than clips the loop does not run, so callers must go by the number of clips
    // returned.
    for (; clips.size() > packCount; clips.pop_back())
        clips.back()->setVisible(false);
    return clips;
}

} // namespace

WindowBuyCoinsLogic::WindowBuyCoinsLogic(Clip& art, ShopLine::TapHandler buyCoins,
                                         WindowBuyRotationsLogic::BuyHandler buyRotations)
    : art_(art), buyCoins_(std::move(buyCoins)) {
    btnCoinsShop_ = addTab(Tab::Coins, "btnCoinsShop", "coinsDisTf", LocalDef::BUTTON_COINS_SHOP);
    btnWheelFortune_ = addTab(Tab::Rotations, "btnWheelFortune", "wheelDisTf", LocalDef::BUTTON_WHEEL_OF_FORTUNE);

    const auto& user = getModule<UserInfo>();
    addCoinLines(art.child<Container>(COINS_TAB), user.mainPriceList);
    // The spins tab is optional in the art. Without it rotations_ stays null, which remove()
    // checks for.
    if (const auto* tab = art.find<Container>(ROTATIONS_TAB)) {
        const auto& packs = user.rotationsPriceList;
        rotations_ = make<WindowBuyRotationsLogic>(packs, takeLineClips(*tab, packs.size()), std::move(buyRotations));
    }
    select(Tab::Coins);
}

// The same caption goes into a plain text field and onto the button, and a press selects the given
// tab.
Ref<ButtonWithTf> WindowBuyCoinsLogic::addTab(Tab tab, std::string_view button, std::string_view label,
                                              std::string_view key) {
    const std::string caption = LocaleManager::getString(key);
    Label::fill(art_->find<TextField>(label), caption);
    return make<ButtonWithTf>(art_->find<Clip>(button), caption, [this, tab] { select(tab); });
}

void WindowBuyCoinsLogic::addCoinLines(Container& tab, const std::vector<CoinsPriceVO>& packs) {
    Label::fill(tab.find<TextField>("costTf"), LocaleManager::getString(LocalDef::MAIN_COST));
    Label::fill(tab.find<TextField>("freeTf"), LocaleManager::getString(LocalDef::MAIN_FREE));
    const std::vector<Clip*> clips = takeLineClips(tab, packs.size());
    // Counting the clips is enough, since takeLineClips() never returns more of them than there
    // are packs. The number i ties together pack, clip and reported index, and is also the line's
    // place in coinLines_.
    for (int i = 0; i < countOf(clips); ++i)
        coinLines_.push_back(
            make<CoinsConvertionLine>(packs[i], i, *clips[i], [this](int index) { onCoinLineTapped(index); }));
}

// Each tab shows the button that leads to the other.
void WindowBuyCoinsLogic::select(Tab tab) {
    // On the coin tab the coin button is hidden and the wheel button shown; on the spins tab it is
    // the other way round.
    btnCoinsShop_->setVisible(tab != Tab::Coins);
    btnWheelFortune_->setVisible(tab != Tab::Rotations);
    art_->child(COINS_TAB).setVisible(tab == Tab::Coins);
    if (DisplayObject* rotations = art_->find(ROTATIONS_TAB))
        rotations->setVisible(tab == Tab::Rotations);
}

void WindowBuyCoinsLogic::onCoinLineTapped(int index) {
    // All lines are released first, the tapped one included, so that it alone ends up drawn as
    // pressed. The purchase callback comes last because it may dismiss the shop.
    for (const auto& line : coinLines_)
        line->rbEnabledState(false);
    coinLines_[index]->rbEnabledState(true);
    buyCoins_(index);
}

void WindowBuyCoinsLogic::remove() {
    btnCoinsShop_->remove();
    btnWheelFortune_->remove();
    // The list is emptied before its lines are removed, so none of them can be reached through it
    // any more.
    for (const auto& line : std::exchange(coinLines_, {}))
        line->remove();
    if (rotations_)
        rotations_->destroy();
    BaseObject::remove();
}

} // namespace solvenna::lobby

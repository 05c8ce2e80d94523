/*
 * Pairs packs with clips in order and turns a tap on a line into a purchase of that line's number
 * of games, after moving the mark to it.
 */
#include "lobby/windows/buy_coins/WindowBuyRotationsLogic.h"

#include "platform/core/Error.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

WindowBuyRotationsLogic::WindowBuyRotationsLogic(const std::vector<WheelPriceVO>& packs,
                                                 const std::vector<Clip*>& clips, BuyHandler buy)
    : buy_(std::move(buy)) {
    const auto onTap = [this](int index) {
        choose(index);
        buy_(lines_[index]->getGames());
    };
    for (int i = 0; i < countOf(packs) && i < countOf(clips); ++i)
        lines_.push_back(make<BuyRotationsLine>(packs[i], i, *clips[i], onTap));
    // Marks the middle pack at the start: index 2 of five packs, and also of four. If the clips
    // run out before that index, no line is marked.
    choose(countOf(packs) / 2);
}

// Clears the mark on every other line, so at most one is marked.
void WindowBuyRotationsLogic::choose(int index) {
    for (const auto& line : lines_) {
        if (line->getNum() == index)
            line->setChecked();
        else
            line->setUnChecked();
    }
}

void WindowBuyRotationsLogic::destroy() {
    for (const auto& line : std::exchange(lines_, {}))
        line->destroy();
}

} // namespace solvenna::lobby

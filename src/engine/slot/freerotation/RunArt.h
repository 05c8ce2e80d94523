// What the displays of free spins and respins have in common. All of their art is optional, so each of these takes a
// missing clip or field in its stride.
#pragma once

#include "engine/basecore/Updater.h"
#include "engine/core/components/WinTexts.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

/// The asset whose name ends in this bonus id, or else the plain one, or null.
Clip* findAssetOfBonus(std::string_view name, int bonusId);

/// Whether the game is configured to use the free-spin table that several games share.
bool usesCommonTable();
Ref<Clip> findCommonTable();

/// Makes a bar, whose origin is its bottom left corner, span the foot of the stage. It is, or will be, in `space`.
void fitToStageFoot(DisplayObject& bar, const Container& space);
/// On a phone as above; elsewhere at the position that the game configures for the HUD.
void placeInsteadOfHud(DisplayObject& bar, const Container& space);

void showText(Container* art, std::string_view path, std::string_view text);

/// A money text in the full format on that field of the art, as an item of the updater. Empty without the field.
template <class WinText, class... Args>
Ref<WinText> addWinText(Updater& updater, Container* art, std::string_view path, Args... args) {
    const Ref<BitmapTextField> field = art ? BitmapTextField::initBitmapText(*art, path) : nullptr;
    if (!field)
        return nullptr;
    const auto text = make<WinText>(field, IWinText::FULL_TYPE, args...);
    updater.add(text);
    return text;
}

/// Brings a spin's win to 0: by counting down in a game that asks for that, else at once.
void clearSpinWin(IWinText* text);

/// Each takes the thing away, if there is one, and empties the handle.
void takeDown(Ref<Clip>& clip);
void takeDown(Ref<BitmapTextField>& text);
void takeDown(Updater& updater, Ref<IWinText>& text);

} // namespace solvenna::engine

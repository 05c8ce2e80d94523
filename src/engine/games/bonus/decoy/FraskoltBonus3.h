// Fraskolt's pick on the reels: the scatters of the spin that started the bonus become the items where they stand. The
// picked one shows the won count, and the others then show their decoys one after another, from the last reel back.
#pragma once

#include "engine/games/blocks/ReelWindowItems.h"
#include "engine/games/bonus/decoy/DecoyReveal.h"

namespace solvenna::engine {

namespace fraskolt {

/// One scatter of the window, as an item: its cell's clip, with the text field "txt", and the scatter above it.
class CellElements final : public Object {
public:
    CellElements(Clip& cell, Clip& scatter);

    int i() const { return i_; }
    int j() const { return j_; }
    Clip& ani() const { return *cell_; }
    Clip& scatter() const { return *scatter_; }

    /// Parses the row and reel from the cell's name, and hides the text.
    void initCell();
    /// Writes the text, which drops into place.
    void setText(const std::string& text);
    void showText(bool chosenText = true);
    void hideText();

private:
    TextField& field() const;

    Ref<Clip> cell_;
    Ref<Clip> scatter_;
    int i_ = 0;
    int j_ = 0;
};

} // namespace fraskolt

class FraskoltBonus3 final : public DecoyReveal {
public:
    explicit FraskoltBonus3(Clip& scene);

    /// The decoys of the other scatters, in the order in which those are listed, for `scatters` scatters in all. An
    /// empty value leaves a cell's text as the art has it.
    static std::vector<std::optional<int>> drawValues(int scatters, int won);

private:
    int setUp() override;
    void startMusic() override;
    void onPicked(int index) override;
    void showWon(int index, int count) override;
    void showDecoy(int index, int value) override;
    void revealOthers() override;

    fraskolt::CellElements& makeCell(const ReelCell& cell);
    void offer(fraskolt::CellElements& cell, int index);
    void revealNext();

    ReelWindowItems<fraskolt::CellElements> scatters_;
    /// The other scatters, by their index from 0, with their decoys.
    std::vector<std::pair<int, std::optional<int>>> toReveal_;
};

} // namespace solvenna::engine

// The reels on screen: their art and geometry, their movers, and the animations that symbols play when they stop.
//
// Reels and rows count from 0, rows from the top. A reel's clip "SlotN" holds the cells "C1", which is spare and lies
// above the window, "C2" for the top row, and so on. A cell shows a symbol by standing on the frame of that number.
#pragma once

#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/vo/ReelGrid.h"
#include "platform/movie/Clip.h"

#include <utility>

namespace solvenna::engine {

class Updater;
struct FireRuleVO;
struct SlotStopVO;

/// A slot fire that burns on a reel.
struct SlotFireVO {
    int reelId = 0;
    Ref<Clip> mc;
    const FireRuleVO* params = nullptr;
};

/// A stop animation that plays over a cell.
struct StopSymbolVO {
    int reelId = 0;
    Ref<Clip> symbol;
    Ref<Clip> animation;
};

class CSlots final : public Container, public ReelGrid {
public:
    /// One reel's part of a list of symbols that goes reel by reel, the top row first.
    static std::vector<int> windowOf(const std::vector<int>& wheel, int reel);
    /// The reel and row of a cell's index in the window, reel * rows + row. Throws for an index outside the window.
    static std::pair<int, int> reelAndRow(int index);

    /// The movers and the players of the spin-blur clips go into the reels controller's `updater`.
    void init(Updater& updater);
    /// Builds everything anew, from the art of the current symbol set.
    void initData();
    void dispose();

    /// The reels clip.
    Clip& GetAni() const { return *Ani; }
    /// May be null.
    Container* underSymbolsContainer() const;
    /// Both throw for a reel or row that the art lacks. Row -1 is the spare cell above the window.
    Clip& reelClip(int reel) const;
    Clip& getSymbol(int reel, int row) const;

    /// The reel area, in the reels clip's space.
    Rect getSize() const;
    /// Where the spare cell of reel `id`, counted from 1, rests. In the view's space.
    Point getReelPos(int id) const;
    /// In the view's space.
    Point getSymbolPosition(int reel, int row) const;
    Point getItemPosition(int reel, int row) const { return getSymbolPosition(reel, row); }
    /// Every visible cell by its index, and each reel's top cell. These count from the view's own offset and leave out
    /// that of the reels clip.
    std::vector<Point> symbolsPositions() const;
    std::vector<Point> reelsPositions() const;

    void ChangeSymbol(int reel, int row, int symbol);
    /// Puts the server's symbols on the cells.
    void SetSymbols();
    /// `k` is the row plus 1.
    void hideAloneSymbol(int reel, int k);
    void showSymbolAfterHiding();
    void showAllSymbols();
    void reelVisibility(int reel, bool visible);
    void hideSlotsMessageHandler();
    void showSlotsMessageHandler();
    /// An overlay is hidden when its entry is 0.
    void showOverlays(const std::vector<int>& shown);
    void hideWheel(int reel);

    /// All but the symbols that are not on the strips, such as an expanded one.
    void grayScaleSymbols();
    void grayScaleSymbolsExceptSymbols(const std::vector<int>& except);
    void grayScaleSymbolById(int index);
    void removeFiltersById(int index);
    void removeFilters();

    /// Start the stop animations that are due, and say whether there were any.
    bool checkSingleReelStop(int reel);
    bool checkAllReelsStop();
    void hideStopSymbolsByReel(int reel);
    void hideAllStopSymbols();
    /// The auto-spin stop sound plays once between two calls of this.
    void allowAutoSpinStopSound() { autoSpinStopPlayed_ = false; }

    Ref<Clip> Ani;
    /// See `getReelPos`; by reel.
    std::vector<Point> ReelsPos;
    /// The spin-blur clips, by reel; most games have none.
    std::vector<Ref<Clip>> Wheels;
    /// The reel overlays, and their inner clips of these names.
    std::vector<Ref<Clip>> R;
    std::vector<Ref<Clip>> R1;
    std::vector<Ref<Clip>> R2;
    std::vector<SlotFireVO> ReelFires;
    /// A slot fire's sound plays.
    bool IsPlaying = false;
    /// The visible cells, as of the reels controller's last win display.
    ReelCells Positions;
    bool isHidedSymbols = false;
    /// The reels clip is hidden.
    bool isHideWinAnim = false;

private:
    void placeReelsClip();
    void removeArt();
    void measure();
    void collectOverlays();
    void addWheels();
    void addMovers();

    /// The spare cell and the visible ones of every reel, and on request the spare cell below them.
    std::vector<Clip*> allCells(bool withLowerSpare) const;
    Clip* findCell(int reel, int row) const;
    Clip& cellAt(int index) const;
    Point parentPositionOf(int reel, int row) const;

    Ref<Clip> freeStopAnimation(const SlotStopVO& stop, int& instance) const;
    std::optional<int> rowToAnimate(const std::vector<int>& window, int row) const;
    void playStopAnimation(int reel, Clip& cell, Clip& animation, bool hideCell);
    void playStopSounds(const SlotStopVO& stop);
    void removeStopAnimations(const std::function<bool(const StopSymbolVO&)>& isDue);

    Updater* updater_ = nullptr;
    Ref<Container> stopLayer_;
    std::vector<StopSymbolVO> stopSymbols_;
    std::vector<Ref<Clip>> hidedSymbols;
    std::vector<double> restingReelY_;
    double reelHeight_ = 0;
    bool autoSpinStopPlayed_ = false;
};

} // namespace solvenna::engine

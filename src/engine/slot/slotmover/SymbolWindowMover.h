// A reel whose strip is made up as it turns: random fillers until a stop is commanded, then the server's column, timed
// to reach the rows exactly at the stop point. How the reel gets there is left to the subclass.
//
// Symbols are numbered in the order in which they enter. At position p the leading cell shows number p / pitch.
#pragma once

#include "engine/basecore/utils/CSmartRandom.h"
#include "engine/slot/slotmover/ReelMover.h"

namespace solvenna::engine {

class SymbolWindowMover : public ReelMover {
public:
    int ProcessMessage(const Envelope& msg) override;

protected:
    /// Only the latest `windowLimit` symbols are remembered.
    SymbolWindowMover(const ReelLayout& layout, int windowLimit);

    virtual void start(const CReelMotionParams& motion) = 0;
    /// The column comes bottom row first.
    virtual void takeColumn(std::vector<int> column) = 0;
    virtual int makeFiller() = 0;
    /// `offset` runs from minus one pitch up to 0 as a symbol passes.
    virtual void placeClip(double offset) = 0;

    void commandStop();
    /// The cells change only when another symbol has reached the leading cell, unless forced.
    void redraw(bool force = false);
    /// Puts the reel exactly on its stop point.
    void settle();
    /// Takes whole pitches off a position that has grown large. Nothing changes on screen.
    void rebase();
    /// Puts a column on the rows of a resting reel, to be seen at the next forced redraw.
    void writeColumn(const std::vector<int>& column);

    /// The configuration's own list of this reel's fillers, or null: then any frame of a cell will do.
    std::vector<int>* fillerList() const;
    int drawFiller();

    /// The symbol of that number, made on demand.
    int& symbolAt(int number) { return entryAt(number).symbol; }
    /// Whether the symbol of that number is remembered.
    bool holds(int number) const { return number >= windowStart_ && number < windowStart_ + countOf(window_); }
    /// Those remembered, the latest last.
    std::vector<int> windowSymbols() const;
    /// Adds fillers before the oldest symbol, or drops the oldest ones, and so renumbers the others.
    void growWindowFront(int count);

    /// In pixels along the strip.
    double pos_ = 0;
    /// The number of the symbol in the leading cell: the bottom one, or the top one in reverse.
    int posIdx_ = 0;
    bool backMove_ = false;

    bool canStop_ = false;
    double stopAt_ = 0;
    /// The symbols still to be fed, in the order of their entry.
    std::vector<int> targetWheels_;
    /// How many fillers pass between the stop command and the column.
    int addDH_ = 0;
    /// Symbols made since the stop command.
    int addDHCounter_ = 0;

private:
    struct Entry {
        int symbol = 0;
        /// As they were when the symbol entered.
        WildScatter extras;
    };
    struct Overlays {
        Ref<Clip> wild;
        Ref<Clip> scatter;
    };

    void addOverlays();
    Entry& entryAt(int number);
    int nextSymbol();
    void avoidRepeatOf(int symbol);
    void show(int cell, const Entry& entry);

    const int windowLimit_;
    std::vector<Entry> window_;
    /// The number of the window's first entry.
    int windowStart_ = 0;
    WildScatter extras_;
    /// By cell; empty in a game without that art.
    std::vector<Overlays> overlays_;
    CSmartRandom smartRandom_;
};

} // namespace solvenna::engine

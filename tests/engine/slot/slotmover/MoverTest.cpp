/*
 * Drives reel movers tick by tick without a server or a game screen, and turns what they do into
 * values that a test can compare. The spy writes down the messages it hears with their tick, while
 * symbols are read from the frames and places of the drawn cells. A test configures the game,
 * calls build, and then spins with start, stopOn and runToRest, or with spinTo, which is those
 * three in a row.
 */
#include "engine/slot/slotmover/MoverTest.h"

#include "engine/slot/slotmover/ReelMovers.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"

namespace solvenna::test {

using namespace engine;

namespace {

constexpr int MAX_TICKS = 1000;

struct SilentConnection : ICasinoConnection {
    void sendRequest(const std::string&, const UrlVariables&, ReplyHandler) override {}
    bool isPending() const override { return false; }
    void dispose() override {}
};

} // namespace

// The connection is made first because the server interface is built on it. The kind has to be in
// the params before build, which picks the number of cells by it.
MoverTest::MoverTest(std::string_view kind) : connection_(make<SilentConnection>()) {
    shared().Game = make<GameVO>();
    shared().ServerInterface = make<CSlotGameServerInterface>(shared(), *connection_, nullptr);
    params().TypeSlotMover = kind;

    spy().onMessage = [this](const Envelope& msg) {
        std::string report = concat(sim().loop().frameNumber() - firstFrame_, " ", msg.name());
        for (const auto* progress : {&START_MOVE_REEL, &START_STOPPING, &GOING_TO_STOP, &STOPPED})
            if (const int* reel = msg.as(*progress))
                report += concat(" ", *reel);
        if (const std::string* type = msg.as(CHANGE_MOVER_TYPE))
            report += " " + *type;
        if (const bool* ended = msg.as(STOPPED_RECURSION))
            report += concat(" ", *ended);
        reports.push_back(report);
        return 0;
    };
}

void MoverTest::build(int reels) {
    // Frame n stands for symbol n, so currentFrame reads as the symbol.
    const std::string cellArt = concat(R"({"frames": )", SYMBOL_COUNT, R"(, "children": [{"rect": [0, 0, 80, )", PITCH,
                                       R"(], "fill": "#fff"}]})");
    const int cells = ROWS + (params().TypeSlotMover == ReelMoverTypes::SEQUENCE ? 2 : 1);
    reels_ = make<Clip>();
    for (int reel = 0; reel < reels; ++reel) {
        Clip& clip = reels_->add<Clip>();
        clip.setName(concat("Slot", reel + 1));
        for (int k = 0; k < cells; ++k) {
            Clip& art = clip.addChild(clipOf(cellArt));
            art.setName(concat("C", k + 1));
            art.setY(k * PITCH);
        }
    }
    // A mover is given the clip of all reels, so the movers are made once the reels and their
    // cells stand.
    for (int reel = 0; reel < reels; ++reel)
        spy().updater().add(makeReelMover({reel, *reels_, ROWS * PITCH, ROWS}));
}

void MoverTest::restartClock() {
    firstFrame_ = sim().loop().frameNumber();
    reports.clear();
}

void MoverTest::start() {
    restartClock();
    shared().IsRotating = true;
    send(START_MOVE, {});
}

void MoverTest::stopOn(const Symbols& wheel) {
    send(SET_VAL, wheel);
    send(STOP_ID);
}

// Counts on from the stops already noted, so earlier spins do not end the wait; call it before a
// reel of this spin has stopped. Symbols enter at the top, so a column 11, 12, 13 comes back as
// 13, 12, 11.
MoverTest::Symbols MoverTest::runToRest() {
    const int stops = spy().count(STOPPED) + reels_->numChildren();
    Symbols entered;
    for (int ticks = 0; spy().count(STOPPED) < stops; ++ticks) {
        if (ticks == MAX_TICKS)
            throw Error("the reels never stopped");
        for (const int symbol : entering(1))
            entered.push_back(symbol);
    }
    shared().IsRotating = false;
    return entered;
}

MoverTest::Symbols MoverTest::spinTo(const Symbols& wheel) {
    start();
    stopOn(wheel);
    return runToRest();
}

MoverTest::Symbols MoverTest::entering(int ticks) {
    Symbols entered;
    for (int tick = 0; tick < ticks; ++tick) {
        const double before = reelClip().y();
        // If cells 2 and 3 hold after the tick what 1 and 2 held before, the column has moved down
        // a cell. A clip that merely swings back fails this test, unless neighbouring symbols are
        // alike.
        const std::pair upperCells{cell(1).currentFrame(), cell(2).currentFrame()};
        runFrames();
        // The clip jumps back by a pitch as its cells take the next symbols.
        if (reelClip().y() < before && upperCells == std::pair{cell(2).currentFrame(), cell(3).currentFrame()})
            entered.push_back(cell(1).currentFrame());
    }
    return entered;
}

std::vector<double> MoverTest::track(int ticks, int reel) {
    std::vector<double> places;
    for (int tick = 0; tick < ticks; ++tick) {
        runFrames();
        places.push_back(reelClip(reel).y());
    }
    return places;
}

Clip& MoverTest::reelClip(int reel) {
    return reels_->childAt<Clip>(reel);
}

Clip& MoverTest::cell(int number, int reel) {
    return reelClip(reel).child<Clip>(concat("C", number));
}

MoverTest::Symbols MoverTest::shown() {
    // A row without art keeps 0. Index 4 is row 1 of reel 1, so its art must stand at y = 100
    // within reels_, the offset of the reel clip included.
    Symbols symbols(reels_->numChildren() * ROWS);
    for (int index = 0; index < countOf(symbols); ++index)
        for (const Clip* art : reelClip(index / ROWS).numbered<Clip>("C"))
            if (art->visible() && std::abs(art->localTo(*reels_).y - index % ROWS * PITCH) < 0.001)
                symbols[index] = art->currentFrame();
    return symbols;
}

MoverTest::Symbols MoverTest::listed() {
    ReelCells table;
    send(FILL_ITEMS, &table);
    Symbols symbols;
    for (const auto& reel : table)
        for (const Ref<Clip>& art : reel)
            symbols.push_back(art->currentFrame());
    return symbols;
}

} // namespace solvenna::test

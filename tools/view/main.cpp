// solvenna-view: checks a content movie, lists what is in it, or draws it into a picture.
#include "platform/core/NumberText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Button.h"
#include "platform/display/Shape.h"
#include "platform/movie/Movie.h"
#include "platform/simulated/SimulatedRuntime.h"
#include "platform/text/TextField.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace solvenna;

namespace {

// Used both around the art inside its area and between the cells of a sheet.
constexpr double MARGIN = 12;
constexpr double CAPTION_HEIGHT = 24;
constexpr double SHEET_WIDTH = 1600;
constexpr double MIN_CELL_WIDTH = 160;
// A target and not a limit: labels are shown in any case, so a clip with many of them gets more
// cells.
constexpr int MAX_SHEET_FRAMES = 16;

// The command line as read by main. An empty text means that the option was not given: no symbol
// stands for the root, and no `out` for no picture.
struct Options {
    std::string file;
    std::string symbol;
    std::string frame;
    std::vector<std::string> innerFrames;
    std::string out;
    std::string background = "#30303c";
    double scale = 1;
    int ticks = 0;
    bool sheet = false;
    bool tree = false;
};

/// One picture of a sheet: `area` of the clip's own space.
struct Cell {
    Ref<Clip> clip;
    std::string caption;
    Rect area;
};

// Opened as binary, because a translation of line ends would damage the movie's bytes on some
// platforms.
Ref<Movie> readMovie(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return Movie::parse(bytes.str(), path);
}

// A label wins over a number, so a label "12" hides frame 12. Text that toInt reads as 0, such as
// "win", is taken for a label even if the clip has none of that name.
Frame frameNamed(const Clip& clip, const std::string& text) {
    return clip.hasLabel(text) || toInt(text) == 0 ? Frame(text) : Frame(toInt(text));
}

// A `frame` that is passed in goes before the one from the command line. With neither, the clip is
// not stopped and moves on with the ticks.
Ref<Clip> instantiate(const Movie& movie, const Options& options, const std::optional<Frame>& frame = {}) {
    const Ref<Clip> clip = options.symbol.empty() ? movie.instantiate() : movie.create(options.symbol);
    if (frame || !options.frame.empty())
        clip->gotoAndStop(frame.value_or(frameNamed(*clip, options.frame)));
    // Comes after the outer clip has gone to its frame, since an inner clip may exist only there.
    // The settings apply in the order given, so an outer one can bring in the clip that the next
    // one names.
    for (const std::string& setting : options.innerFrames) {
        const auto equals = setting.find('=');
        Clip& inner = clip->child<Clip>(setting.substr(0, equals));
        inner.gotoAndStop(frameNamed(inner, setting.substr(equals + 1)));
    }
    return clip;
}

// Listing

std::string describe(const DisplayObject& object) {
    if (const auto* field = object.as<TextField>())
        return "text \"" + field->text() + "\"";
    const auto* clip = object.as<Clip>();
    // Whatever is neither a text, a clip, a button nor a bitmap is listed as a shape.
    if (!clip)
        return std::string(object.as<Button>() ? Button::KIND : object.as<Bitmap>() ? Bitmap::KIND : Shape::KIND);

    // Builds a line such as "clip Star, 20 frames idle@1 win@10". A clip with a single frame does
    // not mention its length.
    std::string text = clip->symbolName().empty() ? "clip" : "clip " + clip->symbolName();
    if (clip->totalFrames() > 1)
        text += ", " + std::to_string(clip->totalFrames()) + " frames";
    for (const FrameLabel& label : clip->labels())
        text += " " + label.name + "@" + std::to_string(label.frame);
    return text;
}

/// Leaves out the nameless shapes, which code cannot ask for.
void printTree(const DisplayObject& object, const std::string& title, std::size_t depth = 0) {
    std::cout << std::string(2 * depth, ' ') << (title.empty() ? "-" : title) << ": " << describe(object) << '\n';
    if (const Container* container = object.asContainer())
        for (const auto& child : container->children())
            if (!child->name().empty() || !child->as<Shape>())
                printTree(*child, child->name(), depth + 1);
}

// With a symbol only its own tree is listed. Without one, the root is followed by every export and
// the names of the sounds.
void printTrees(const Movie& movie, const Options& options) {
    printTree(*instantiate(movie, options), options.symbol.empty() ? "root" : options.symbol);
    if (!options.symbol.empty())
        return;
    for (const std::string& name : movie.exportNames())
        printTree(*movie.createObject(name), "export " + name);
    for (const std::string& name : movie.soundNames())
        std::cout << "sound " << name << '\n';
}

// Drawing

Rect areaOf(const Clip& clip) {
    // Measured with the filters, so that a glow or a shadow is not cut off, and then widened to
    // whole units.
    return clip.bounds(Extent::Filters).inflated(MARGIN, MARGIN).roundedOut();
}

/// Its labels, filled up with frames spread over its length.
std::map<int, std::string> framesWorthShowing(const Clip& clip) {
    // Ordered by frame, so the cells follow the clip's own time. A frame that is both labelled and
    // part of the spread appears once.
    std::map<int, std::string> frames;
    // What the labels leave free is spread, but at least 2 frames and never more than the clip
    // has. With 40 frames and 4 labels that makes 12.
    const int spread = std::min(clip.totalFrames(), std::max(2, MAX_SHEET_FRAMES - countOf(clip.labels())));
    // Naming a key is enough to add the frame with an empty caption. With 40 frames and a spread
    // of 12, the first is 1, the next 1 + 39 / 11 = 4 and the last 40. The inner std::max keeps a
    // clip of one frame from dividing by zero.
    for (int i = 0; i < spread; ++i)
        frames[1 + i * (clip.totalFrames() - 1) / std::max(1, spread - 1)];
    // The leading space separates the label from the number that chooseCells puts in front, as in
    // "10 win". Several labels on one frame follow each other.
    for (const FrameLabel& label : clip.labels())
        frames[label.frame] += " " + label.name;
    return frames;
}

// Chooses between a single picture, one cell for each export, and one cell for each frame worth
// showing of a single clip.
std::vector<Cell> chooseCells(const Movie& movie, const Options& options) {
    std::vector<Cell> cells;
    if (!options.sheet) {
        cells.push_back({instantiate(movie, options)});
    } else if (options.symbol.empty() && !movie.exportNames().empty()) {
        // The exports are created as they are; a frame or an inner setting from the command line
        // does not reach them.
        for (const std::string& name : movie.exportNames())
            cells.push_back({movie.create(name), name});
    } else {
        // Every cell needs a clip of its own, because one clip can stand on only one frame at a
        // time.
        for (const auto& [frame, labels] : framesWorthShowing(*instantiate(movie, options)))
            cells.push_back({instantiate(movie, options, frame), std::to_string(frame) + labels});
    }
    return cells;
}

/// Frames of one clip share an area, so that its motion shows. A root that lies on the stage is shown on the stage.
void chooseAreas(std::vector<Cell>& cells, const Movie& movie, const Options& options) {
    // Has to be the same condition as in chooseCells, since it tells what the cells hold.
    const bool showsExports = options.sheet && options.symbol.empty() && !movie.exportNames().empty();
    Rect shared;
    for (Cell& cell : cells) {
        cell.area = areaOf(*cell.clip);
        shared = shared.united(cell.area);
    }
    const Rect stage{0, 0, movie.width(), movie.height()};
    // Takes the stage if more than a third of the art lies on it. Art of 1000 x 700 that covers a
    // stage of 800 x 600 has 480000 of its 700000 on it, so art that reaches past the edges does
    // not widen the picture.
    if (options.symbol.empty() && shared.intersected(stage).area() > shared.area() / 3)
        shared = stage;
    // Exports are different things with different sizes, so each keeps its own area.
    if (!showsExports)
        for (Cell& cell : cells)
            cell.area = shared;
}

void addFitted(Container& page, const Cell& cell, const Rect& box) {
    // The 1.0 keeps small art from being enlarged. An area of 400 x 200 in a box of 160 x 160 is
    // scaled by 0.4, the smaller of 0.4 and 0.8.
    const double scale = std::min({1.0, box.width / cell.area.width, box.height / cell.area.height});
    auto& holder = page.add<Container>();
    holder.addChild(cell.clip);
    // Cuts off what lies outside the area, which would otherwise run into the neighbouring cells.
    // The mask sits in the holder beside the clip, so it is in the same units and scales with it.
    holder.setMask(holder.add<Shape>(cell.area, Color{}));
    holder.setScale(scale);
    // Brings the centre of the area onto that of the box. For an area centred on (50, 20), a scale
    // of 0.4 and a box centred on (100, 100), the holder goes to (80, 92).
    holder.setPosition(box.center() - cell.area.center() * scale);
}

/// Returns the size of the page.
Point layOutSheet(Container& page, const std::vector<Cell>& cells) {
    // The least width leaves room for a caption even under tiny art.
    Point largest{MIN_CELL_WIDTH, 1};
    for (const Cell& cell : cells)
        largest = {std::max(largest.x, cell.area.width), std::max(largest.y, cell.area.height)};
    // Makes the grid about square: 10 cells give 4 columns, and (10 + 3) / 4 gives 3 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(countOf(cells))));
    const int rows = (countOf(cells) + columns - 1) / columns;
    // All cells get the same room, which shrinks to fit but never grows. With 4 columns each may
    // take 400, so a largest area of 800 x 600 is halved to 400 x 300. The margins come on top, so
    // the page ends up a little wider than SHEET_WIDTH.
    const Point room = largest * std::min(1.0, SHEET_WIDTH / columns / std::max(largest.x, largest.y));
    const Point pitch = room + Point{MARGIN, MARGIN + CAPTION_HEIGHT};

    int index = 0;
    for (const Cell& cell : cells) {
        const int column = index % columns;
        const int row = index / columns;
        const Rect box{MARGIN + column * pitch.x, MARGIN + row * pitch.y, room.x, room.y};
        ++index;
        // Added before the art so that it lies behind it and shows how far the cell reaches.
        page.add<Shape>(box, Color::rgb(0x000000, 0.2));
        addFitted(page, cell, box);
        auto& caption = page.add<TextField>(cell.caption, TextFormat{.size = 14, .align = TextAlign::Center}, box.width,
                                            CAPTION_HEIGHT);
        // A frame with many labels has a long caption, which would otherwise not fit the width of
        // its cell.
        caption.setShrinkToFit(true);
        caption.setPosition(box.x, box.bottom());
    }
    // Each pitch includes the margin on one side only; the extra one closes the page on the right
    // and at the bottom.
    return {MARGIN + columns * pitch.x, MARGIN + rows * pitch.y};
}

// The box is as large as the area, so nothing is scaled and the area's corner moves to the page's
// origin.
Point layOutPicture(Container& page, const Cell& cell) {
    addFitted(page, cell, {0, 0, cell.area.width, cell.area.height});
    return {cell.area.width, cell.area.height};
}

void writePicture(const Container& page, Point size, const Options& options) {
    const auto background = Color::parse(options.background);
    if (!background)
        throw Error(options.background + " is not a colour");
    // Rounds up so that a started pixel is kept: 101 units at a scale of 0.5 make 51 pixels.
    const auto pixels = [&](double length) { return static_cast<int>(std::ceil(length * options.scale)); };
    const auto image = make<Image>(pixels(size.x), pixels(size.y));
    image->fillRect(image->rect(), *background);
    image->draw(page, Matrix::scaling(options.scale, options.scale));
    // Flushed within the condition, because a full disk may show only when the buffer is written.
    // Left to the destructor, that failure would go unnoticed.
    if (!(std::ofstream(options.out, std::ios::binary) << image->encodePng() << std::flush))
        throw Error("cannot write " + options.out);
}

void view(const Options& options) {
    // Declared first so that it outlives the movie, the clips and the page, which are destroyed
    // before it.
    SimulatedRuntime runtime;
    // Done for every task. Since reading throws on failure, this alone is the whole of --check.
    const Ref<Movie> movie = readMovie(options.file);
    if (options.tree)
        printTrees(*movie, options);
    if (options.out.empty())
        return;

    // The clips have to exist before the ticks run, or there would be nothing to move. Their areas
    // are chosen only afterwards, as the bounds depend on where the clips have got to.
    std::vector<Cell> cells = chooseCells(*movie, options);
    runtime.runFrames(options.ticks);
    chooseAreas(cells, *movie, options);
    const auto page = make<Container>();
    // The layout fills the page while the arguments are evaluated, so the page is complete when
    // the drawing starts.
    writePicture(*page, options.sheet ? layOutSheet(*page, cells) : layOutPicture(*page, cells.front()), options);
}

} // namespace

// The try block spans the whole function, so each failure below ends as one line on the error
// stream and an exit code of 1.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Checks a content movie, lists what is in it, or draws it into a picture.");
    app.add_option("movie", options.file, "The movie file")->required();
    app.add_option("--symbol", options.symbol, "An export to show instead of the root");
    app.add_option("--frame", options.frame, "The frame number or label to stop it on");
    // Each --set takes exactly one value and may be repeated. Otherwise a list option would also
    // swallow the words after it, such as the movie's name.
    app.add_option("--set", options.innerFrames, "Stops an inner clip on a frame: mcPopup.mcStar=win")
        ->allow_extra_args(false);
    app.add_option("--after", options.ticks, "Lets this many ticks pass first")->check(CLI::NonNegativeNumber);
    app.add_flag("--sheet", options.sheet, "Many frames of the symbol; without a symbol, every export");
    app.add_option("--scale", options.scale, "Pixels to a stage unit")->check(CLI::Range(0.05, 8.0));
    app.add_option("--background", options.background, "The colour behind the art");

    auto* tasks = app.add_option_group("What to do");
    tasks->add_option("--out", options.out, "Write a PNG file");
    tasks->add_flag("--tree", options.tree, "List names, kinds and labels");
    // Bound to no variable: it is there to satisfy the group when neither a picture nor a listing
    // is wanted.
    tasks->add_flag("--check")->description("Only read it");
    // Asks for at least one of the group, so --out and --tree can be used together.
    tasks->require_option();
    // Returns from main by itself after a wrong command line or a request for help.
    CLI11_PARSE(app, argc, argv);

    view(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

/*
 * Builds a library of sounds, exports and a root from a parsed document, refusing what is
 * malformed, too large or nested too deep. The sounds are read first, then the symbols and exports
 * are declared by name, and after that their art is read on demand, each definition once, with
 * later uses copying the result. A node's art comes from the first kind of key found in its
 * record, and a clip reads its frame table before its layers and actions, which refer to frames.
 * Depth and object counts are added up from the parts to the whole, and each record rejects its
 * leftover keys once all its readers have had their turn.
 */
#include "platform/movie/MovieReader.h"

#include "platform/crypto/Crypto.h"
#include "platform/movie/ArtReader.h"
#include "platform/movie/FrameTable.h"

#include <algorithm>
#include <fmt/core.h>

namespace solvenna::movie {

namespace {

constexpr std::size_t MAX_MEGABYTES = 64;
constexpr int MAX_DEPTH = 48;
/// A level that is a symbol takes two steps to read: the use and the definition.
constexpr int MAX_READING_DEPTH = 2 * MAX_DEPTH + 2;
// Counts what an instance holds with every use of a symbol expanded. A short document can reach
// this: ten uses of a symbol that itself has ten uses of another already come to a hundred.
constexpr int MAX_OBJECTS = 100'000;
/// These bound the work that each instance repeats.
constexpr std::size_t MAX_NAME_LENGTH = 256;
constexpr std::size_t MAX_SPANS = 1000;
constexpr std::size_t MAX_MASKS_IN_A_CLIP = 1000;

/// Hands a field's base64 bytes to `decode`, and gives its errors their place.
template <class Decode>
auto readEmbedded(const Field& field, Decode decode) {
    auto bytes = decodeBase64(field.text());
    if (!bytes)
        field.fail("expected base64");
    try {
        return decode(std::move(*bytes));
    } catch (const Error& error) {
        // Catches the decoder's error and throws it again with the path of the field in front.
        field.fail(error.what());
    }
}

Record recordOfNode(const Field& field) {
    // The text "Coin" reads as an object whose "use" is "Coin", and a bare list as an object with
    // those "children".
    if (field.value().isText())
        return {field, "use"};
    return field.value().isArray() ? Record(field, "children") : Record(field);
}

[[noreturn]] void failTooDeep(const Record& node) {
    node.fail(fmt::format("nested more than {} deep", MAX_DEPTH));
}

// Each part brings the total for everything inside it. The part has passed these limits itself and
// the sum is checked after each addition, so it stays far below the range of an int.
void countIn(Node& whole, const Node& part, const Record& record) {
    whole.depth = std::max(whole.depth, part.depth + 1);
    whole.objectCount += part.objectCount;
    if (whole.depth > MAX_DEPTH)
        failTooDeep(record);
    if (whole.objectCount > MAX_OBJECTS)
        record.fail(fmt::format("an instance would be more than {} objects", MAX_OBJECTS));
}

std::vector<Span> readSpans(Record& child, const FrameTable& frames) {
    // With "during" present, "from" and "to" are not looked up and so are rejected as unknown.
    // Each item of a list is a span of its own: [3, 7] means frame 3 and frame 7, while [[3, 7]]
    // means 3 to 7.
    if (const Field& during = child["during"]) {
        std::vector<Span> spans;
        for (const Field& item : during.value().isArray() ? during.items(0, MAX_SPANS) : std::vector{during})
            spans.push_back(frames.span(item));
        return spans;
    }
    return {{child["from"] ? frames.frame(child["from"]) : 1,
             child["to"] ? frames.anyFrame(child["to"]) : frames.length()}};
}

std::optional<Ease> readEase(const Field& field) {
    const std::string name = field ? field.text() : "linear";
    const auto ease = easeNamed(name);
    // "hold" is the one name that may come without an easing; the empty result stands for it.
    if (!ease && name != "hold")
        field.fail("no easing \"" + name + "\"");
    return ease;
}

// Needs the layer's node and spans, since the keys start from the node's pose on the earliest
// frame that a span begins with.
void readKeys(const Field& field, const FrameTable& frames, Layer& layer) {
    int entersOn = frames.length();
    for (const Span& span : layer.spans)
        entersOn = std::min(entersOn, span.first);

    for (const Field& item : field.items()) {
        if (!item)
            continue;
        Record record(item);
        const int frame = frames.anyFrame(record.require("frame"));
        // Puts the node's own pose in front of the first key. A child that enters on 10 with a key
        // on 20 gets keys on 10 and 20; with a key on 5, both lie on 5.
        if (layer.keys.empty())
            layer.keys.push_back({.frame = std::min(entersOn, frame), .pose = layer.node.pose});
        const Key& previous = layer.keys.back();
        if (frame < previous.frame)
            item.fail(fmt::format("frame {} comes after frame {}, but keys must rise", frame, previous.frame));

        // Starts from the previous pose, so a key need state just what changes. `previous` must
        // not be used after the `push_back` below, which may move the keys.
        Key key{frame, previous.pose, readEase(record["ease"])};
        readPose(record, key.pose);
        record.rejectUnknownKeys();
        // With the same pose on both sides there is nothing to ease, so the key is stored like a
        // hold.
        if (key.pose == previous.pose)
            key.ease.reset();
        layer.keys.push_back(std::move(key));
    }
}

/// A mask comes and goes with what it masks, or it would be seen on its own.
void linkMask(std::vector<Layer>& layers, std::size_t masked, const Field& maskName) {
    // A free sibling neither masks anything yet nor has a mask of its own, so masks do not chain
    // and each serves one layer. When two siblings share the name, the first to ask gets the first
    // and the next gets the second.
    const auto isFree = [name = maskName.text(), &self = layers[masked]](const Layer& layer) {
        return layer.node.name == name && &layer != &self && !layer.masked && !layer.mask && !layer.masksClip;
    };
    const auto mask = std::find_if(layers.begin(), layers.end(), isFree);
    if (mask == layers.end() || layers[masked].masked)
        maskName.fail("no sibling \"" + maskName.text() + "\" is free to be its mask");
    mask->masked = masked;
    // Replaces whatever spans the mask was given.
    mask->spans = layers[masked].spans;
    layers[masked].mask = static_cast<std::size_t>(mask - layers.begin());
}

// Lists the layers that differ between frames. One left out has no keys and a single span from
// frame 1 to the end or beyond; spans of 1 to 10 and 11 to 30 still count as changing. It runs
// after the masks are linked, because linking alters spans.
void findChangingLayers(Timeline& timeline) {
    for (std::size_t i = 0; i < timeline.layers.size(); ++i) {
        const Layer& layer = timeline.layers[i];
        const bool staysOn =
            layer.spans.size() == 1 && layer.spans[0].first == 1 && layer.spans[0].last >= timeline.frameCount;
        if (!staysOn || !layer.keys.empty())
            timeline.changingLayers.push_back(i);
    }
}

// Serves for one document: `read` moves the library out at its end, and an error leaves the depth
// and the marks on symbols as they were.
class Reader {
public:
    Library read(const Field& field, const std::string& rootName);

private:
    struct Symbol {
        Field source;
        std::optional<Node> node{};
        // Set when the reading starts and not cleared, as it is no longer consulted once `node` is
        // filled.
        bool beingRead = false;
    };

    void declare(const Field& symbols);
    const Node& symbol(const std::string& name, const Field& use);

    Node readNode(const Field& field, const std::string& symbolName = {});
    Node readNode(Record& record, const std::string& symbolName = {});
    Node readArt(Record& record, const std::string& symbolName);
    Node readButton(const Field& field);
    Node readClip(Record& record, const std::string& symbolName);
    std::vector<Layer> readLayers(Record& clip, const FrameTable& frames, Node& whole);
    void readActions(Record& clip, const FrameTable& frames, Timeline& timeline) const;
    FrameAction readAction(const Field& field, const FrameTable& frames) const;

    Library library_;
    std::map<std::string, Symbol> symbols_;
    int depth_ = 0;
};

Library Reader::read(const Field& field, const std::string& rootName) {
    if (!field.value().isObject())
        field.fail("expected an object");
    Record document(field);
    if (const Field& size = document["size"]) {
        const auto sides = size.items(2, 2);
        library_.size = {sides[0].number(1, Image::MAX_SIDE), sides[1].number(1, Image::MAX_SIDE)};
    }
    // Has to come before any art, because the actions of clips look their sounds up here.
    for (const auto& [name, sound] : document["sounds"].members())
        library_.sounds[name] =
            readEmbedded(sound, [&name = name](Bytes bytes) { return Sound::fromMp3(std::move(bytes), name); });

    // Symbols and exports share one set of names, and all are declared before the first is read,
    // so they may use each other in any order.
    declare(document["symbols"]);
    declare(document["exports"]);
    for (const auto& [name, source] : document["exports"].members())
        library_.exports.emplace(name, symbol(name, source));
    if (const Field& root = document["root"])
        library_.root = readNode(root, rootName);
    // Symbols that nothing uses are checked too.
    for (const auto& [name, entry] : symbols_)
        symbol(name, entry.source);
    document.rejectUnknownKeys();
    return std::move(library_);
}

void Reader::declare(const Field& symbols) {
    for (const auto& [name, source] : symbols.members())
        if (!symbols_.emplace(name, Symbol{source}).second)
            source.fail("a symbol has this name already");
}

const Node& Reader::symbol(const std::string& name, const Field& use) {
    const auto found = symbols_.find(name);
    if (found == symbols_.end())
        use.fail("no symbol \"" + name + "\"");
    Symbol& entry = found->second;
    if (!entry.node) {
        // Finding the mark already set means that the reading has come back to where it began. If
        // A uses B and B uses A, the error falls on the use of A inside B.
        if (std::exchange(entry.beingRead, true))
            use.fail("\"" + name + "\" contains itself");
        // Reading may recurse into this method, but the map gains no entries meanwhile, so `entry`
        // stays valid.
        entry.node = readNode(entry.source, name);
    }
    return *entry.node;
}

Node Reader::readNode(const Field& field, const std::string& symbolName) {
    Record record = recordOfNode(field);
    Node node = readNode(record, symbolName);
    record.rejectUnknownKeys();
    return node;
}

// Leaves unknown keys to the caller, since a layer still has to read its spans, keys and mask from
// the same record.
Node Reader::readNode(Record& record, const std::string& symbolName) {
    // Stops the recursion on the way down. The exact limit is checked by `countIn` on the way back
    // up, when the parts are already read.
    if (++depth_ > MAX_READING_DEPTH)
        failTooDeep(record);
    Node node = readArt(record, symbolName);
    --depth_;

    // For a use, the node is a copy of the symbol's, so the symbol's name and blend hold unless
    // they are given here, and the definition stays unchanged.
    record["name"].into(node.name);
    if (node.name.size() > MAX_NAME_LENGTH)
        record["name"].fail(fmt::format("longer than {} bytes", MAX_NAME_LENGTH));
    readPose(record, node.pose);
    if (const Field& blend = record["blend"])
        node.blend = blend.choice<BlendMode>({"normal", "layer", "add", "multiply", "screen", "erase"});
    return node;
}

Node Reader::readArt(Record& record, const std::string& symbolName) {
    // The first kind found wins and the keys of the others are left for rejection, so "use" beside
    // "children" is an error. A record with none of them becomes a clip.
    if (const Field& use = record["use"])
        return symbol(use.text(), use);
    if (const Field& button = record["button"])
        return readButton(button);
    if (const Field& image = record["image"])
        return {readEmbedded(image, [](const Bytes& bytes) { return Image::decode(bytes); })};
    if (auto text = readText(record))
        return {std::move(text)};
    if (auto shape = readShape(record))
        return {std::move(shape)};
    return readClip(record, symbolName);
}

Node Reader::readButton(const Field& field) {
    Record record(field);
    Node button;
    // Reads one look of the button and adds it to the button's counts. A look that is not given
    // stays empty, which "up" may not.
    const auto look = [&](const Field& source) -> std::optional<Node> {
        if (!source)
            return std::nullopt;
        Node node = readNode(source);
        countIn(button, node, record);
        return node;
    };
    button.art = std::make_shared<const ButtonArt>(
        ButtonArt{look(record.require("up")), look(record["over"]), look(record["down"]), look(record["hit"])});
    record.rejectUnknownKeys();
    return button;
}

Node Reader::readClip(Record& record, const std::string& symbolName) {
    const FrameTable frames(record);
    auto timeline = std::make_shared<Timeline>();
    // The node shares the timeline while it is still being filled, because reading the layers adds
    // to the node's counts.
    Node clip{timeline};
    timeline->symbolName = symbolName;
    timeline->frameCount = frames.length();
    timeline->labels = frames.labels();
    timeline->layers = readLayers(record, frames, clip);
    findChangingLayers(*timeline);
    readActions(record, frames, *timeline);
    return clip;
}

std::vector<Layer> Reader::readLayers(Record& clip, const FrameTable& frames, Node& whole) {
    std::vector<Layer> layers;
    std::vector<std::pair<std::size_t, Field>> maskNames;
    // Reads one child into a layer. Given `only`, it does not look up "from", "to" or "during", so
    // these are rejected on an item of a sequence.
    const auto add = [&](const Field& field, std::optional<Span> only = {}) {
        Record child = recordOfNode(field);
        Layer layer{readNode(child), only ? std::vector{*only} : readSpans(child, frames)};
        readKeys(child["keys"], frames, layer);
        if (const Field& name = child["maskedBy"])
            maskNames.emplace_back(layers.size(), name);
        child.rejectUnknownKeys();
        countIn(whole, layer.node, clip);
        layers.push_back(std::move(layer));
    };

    for (const Field& child : clip["children"].items())
        if (child)
            add(child);
    if (const Field& sequence = clip["sequence"]) {
        // Item n is shown on frame n alone. In ["A", null, "B"], the null leaves frame 2 without a
        // layer and B still comes on frame 3. A list longer than the clip is an error.
        const auto items = sequence.items(0, static_cast<std::size_t>(frames.length()));
        for (int frame = 1; frame <= countOf(items); ++frame)
            if (const Field& child = items[static_cast<std::size_t>(frame - 1)])
                add(child, Span{frame, frame});
    }
    if (const Field& mask = clip["mask"]) {
        add(mask);
        layers.back().masksClip = true;
    }
    if (maskNames.size() > MAX_MASKS_IN_A_CLIP)
        clip.fail(fmt::format("more than {} masks", MAX_MASKS_IN_A_CLIP));
    // Waits until all layers are in, since a mask may come after what it masks and the clip's own
    // mask must be known so that it is not taken.
    for (const auto& [masked, name] : maskNames)
        linkMask(layers, masked, name);
    return layers;
}

void Reader::readActions(Record& clip, const FrameTable& frames, Timeline& timeline) const {
    // True or false speaks for the whole clip; otherwise the field holds one frame or a list of
    // them, and its absence adds no stops.
    if (const Field& stop = clip["stop"]; stop.value().isBool())
        timeline.stopsOnEveryFrame = stop.flag();
    else
        for (const Field& frame : stop.oneOrMany())
            timeline.actions.push_back({.frame = frames.frame(frame), .stops = true});

    for (const Field& action : clip["actions"].items())
        if (action)
            timeline.actions.push_back(readAction(action, frames));
    // Stable, so on one frame the entries from "stop" come before the listed actions, which keep
    // the document's order.
    std::stable_sort(timeline.actions.begin(), timeline.actions.end(),
                     [](const FrameAction& a, const FrameAction& b) { return a.frame < b.frame; });
}

FrameAction Reader::readAction(const Field& field, const FrameTable& frames) const {
    Record record(field);
    FrameAction action{.frame = frames.frame(record.require("frame"))};
    record["stop"].into(action.stops);
    record["event"].into(action.event);
    // "play" jumps and leaves `stops` as read above, while "goto" jumps and sets it, even over a
    // "stop" of false. With both keys given, "goto" is not looked up and is rejected.
    if (const Field& goal = record["play"]) {
        action.jumpTo = frames.frame(goal);
    } else if (const Field& rest = record["goto"]) {
        action.jumpTo = frames.frame(rest);
        action.stops = true;
    }
    if (const Field& input = record["input"])
        action.input = input.flag();
    if (const Field& name = record["sound"]) {
        const auto sound = library_.sounds.find(name.text());
        if (sound == library_.sounds.end())
            name.fail("no sound \"" + name.text() + "\"");
        action.sound = sound->second;
    }
    record.rejectUnknownKeys();
    return action;
}

} // namespace

Value parseDocument(std::string_view bytes) {
    // Checked before parsing, so an oversized text costs no parsing; exactly 64 MB still passes.
    if (bytes.size() > (MAX_MEGABYTES << 20))
        throw Error(fmt::format("larger than {} MB", MAX_MEGABYTES));
    return Value::parse(bytes);
}

Library readLibrary(const Value& document, const std::string& rootName) {
    // The empty place makes an error about the document itself consist of its cause alone.
    return Reader().read(Field(document, {}), rootName);
}

} // namespace solvenna::movie

/*
 * Works out how many frames a clip has and turns references to frames, written as numbers, labels
 * or labels with an offset, into frame numbers. The constructor reads the labels first, because
 * both the length and the other references may rest on them. Without a stated length, it takes the
 * highest frame that the clip's parts mention. References that count from the end need that
 * length, so they are resolved once the constructor is done.
 */
#include "platform/movie/FrameTable.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>

namespace solvenna::movie {

FrameTable::FrameTable(Record& clip) {
    readLabels(clip["labels"]);
    length_ = clip["frames"] ? clip["frames"].integer(1, MAX_FRAMES) : highestMentioned(clip);
    // A stated length is within the limit already; this catches one derived from the parts, which
    // can come out higher.
    if (length_ > MAX_FRAMES)
        clip.fail(fmt::format("a clip has at most {} frames", MAX_FRAMES));
    if (!labels_.empty() && labels_.back().frame > length_)
        clip["labels"].fail(fmt::format("\"{}\" lies beyond the last frame, {}", labels_.back().name, length_));
}

void FrameTable::readLabels(const Field& field) {
    if (field.value().isArray()) {
        for (const Field& item : field.items()) {
            const auto pair = item.items(2, 2);
            labels_.push_back({pair[0].text(), pair[1].integer(1, MAX_FRAMES)});
        }
    } else {
        for (const auto& [name, frame] : field.members())
            labels_.push_back({name, frame.integer(1, MAX_FRAMES)});
    }
    // The check against the last frame and the search in `span` rely on this order. A name listed
    // twice keeps its earliest frame, as `emplace` leaves an existing entry alone.
    std::stable_sort(labels_.begin(), labels_.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    for (const FrameLabel& label : labels_)
        frameOfLabel_.emplace(label.name, label.frame);
}

/// Lenient, because whatever is wrong here is reported when that part is read.
int FrameTable::highestMentioned(Record& clip) const {
    int highest = std::max({1, clip["sequence"].value().size(), labels_.empty() ? 1 : labels_.back().frame});
    const auto note = [&](const Value& references) { highest = std::max(highest, highestIn(references)); };
    const auto noteChild = [&](const Value& child) {
        for (const char* key : {"from", "to", "during"})
            note(child[key]);
        for (const Value& key : child["keys"])
            note(key["frame"]);
    };

    note(clip["stop"].value());
    for (const Value& action : clip["actions"].value())
        for (const char* key : {"frame", "play", "goto"})
            note(action[key]);
    for (const Value& child : clip["children"].value())
        noteChild(child);
    noteChild(clip["mask"].value());
    return highest;
}

int FrameTable::highestIn(const Value& references) const {
    // Rounds as `integer` does, so 12.5 counts as 13. Clamping before the cast keeps a huge number
    // convertible, and the one frame above the limit lets the constructor refuse it. Negative
    // numbers count from the end and so add nothing.
    if (references.isNumber())
        return static_cast<int>(std::clamp(references.number() + 0.5, 0.0, MAX_FRAMES + 1.0));
    if (references.isText())
        return labelled(references.text()).value_or(0);
    int highest = 0;
    for (const Value& reference : references)
        highest = std::max(highest, highestIn(reference));
    return highest;
}

std::optional<int> FrameTable::labelled(std::string_view reference) const {
    // The whole text goes first, so a label such as "wave-2" is found as itself and not as "wave"
    // less 2.
    if (const auto exact = frameOfLabel_.find(reference); exact != frameOfLabel_.end())
        return exact->second;

    const auto sign = reference.find_last_of("+-");
    if (sign == std::string_view::npos)
        return std::nullopt;
    const auto base = frameOfLabel_.find(reference.substr(0, sign));
    const char* const end = reference.data() + reference.size();
    std::uint16_t offset = 0;
    // Takes digits alone, up to 65535, and they must reach the end of the text. With "open" on
    // frame 10, "open+3" gives 13 and "open-12" gives -2, which `anyFrame` refuses.
    const auto [stop, error] = std::from_chars(reference.data() + sign + 1, end, offset);
    if (base == frameOfLabel_.end() || error != std::errc{} || stop != end)
        return std::nullopt;
    return reference[sign] == '+' ? base->second + offset : base->second - offset;
}

int FrameTable::anyFrame(const Field& reference) const {
    int number = 0;
    if (reference.value().isText()) {
        const auto found = labelled(reference.text());
        if (!found)
            reference.fail("no label \"" + reference.text() + "\"");
        number = *found;
    } else {
        number = reference.integer(-MAX_FRAMES, MAX_FRAMES);
        // In a clip of 40 frames, -1 becomes 40 and -40 becomes 1. Zero stays as it is and fails
        // below.
        if (number < 0)
            number += length_ + 1;
    }
    if (number < 1)
        reference.fail("lies before the first frame");
    return number;
}

int FrameTable::frame(const Field& reference) const {
    const int number = anyFrame(reference);
    if (number > length_)
        reference.fail(fmt::format("frame {} lies beyond the last frame, {}", number, length_));
    return number;
}

Span FrameTable::span(const Field& reference) const {
    if (reference.value().isArray()) {
        const auto pair = reference.items(2, 2);
        return {frame(pair[0]), anyFrame(pair[1])};
    }
    const int first = frame(reference);
    if (!reference.value().isText())
        return {first, first};
    // The section ends just before the next label on a later frame. With "open" on 10, "close" on
    // 20 and 30 frames, "open" gives 10 to 19, "open+3" gives 13 to 19 and "close" gives 20 to 30.
    const auto next = std::partition_point(labels_.begin(), labels_.end(),
                                           [first](const FrameLabel& label) { return label.frame <= first; });
    return {first, next == labels_.end() ? length_ : next->frame - 1};
}

} // namespace solvenna::movie

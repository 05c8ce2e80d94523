// The labels and the length of one clip in a movie's document, by which its frame references become numbers. Private
// to this folder.
#pragma once

#include "platform/movie/Field.h"
#include "platform/movie/Timeline.h"

namespace solvenna::movie {

class FrameTable {
public:
    static constexpr int MAX_FRAMES = 20'000;

    explicit FrameTable(Record& clip);

    int length() const { return length_; }
    const std::vector<FrameLabel>& labels() const { return labels_; }

    /// A frame of the timeline.
    int frame(const Field& reference) const;
    /// One that may lie beyond its end, as the goal of a motion that is cut short may.
    int anyFrame(const Field& reference) const;
    /// A frame, a pair of frames, or a label's section.
    Span span(const Field& reference) const;

private:
    void readLabels(const Field& field);
    int highestMentioned(Record& clip) const;
    int highestIn(const Value& references) const;
    std::optional<int> labelled(std::string_view reference) const;

    std::vector<FrameLabel> labels_;
    std::map<std::string, int, std::less<>> frameOfLabel_;
    int length_ = 1;
};

} // namespace solvenna::movie

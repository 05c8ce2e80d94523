// The row of counters that show how many items of each kind a board has given: counter k counts kind k + 1. A counter
// clip has a still frame for each count n ("collected_<n>") and may animate the step to it ("collected_<n>_start" to
// "collected_<n>_end"); games that name these frames otherwise give their own `CollectedLabels`. Counters whose
// timeline is one run from "collected_0" on name the full count: there, step n plays from "collected_<n>" up to where
// "collected_<n+1>" begins, and the last step from the full label to the clip's end.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine {

struct CollectedLabels {
    std::string prefix = "collected_";
    std::string start = "_start";
    std::string end = "_end";
    /// Set for the counters of one run: the label of the full animation, and the count from which it plays.
    std::string full = {};
    int fullAt = 0;
};

class CollectedItem : public Object {
public:
    /// Shows the still frame of `collected`, which the clip must have.
    CollectedItem(Clip& clip, int collected, CollectedLabels labels);

    int collected() const { return collected_; }
    /// Counts one more. Steps that come while an earlier one still plays join it into one run.
    void increase();
    /// Fades the counter to grey.
    void makeGray();
    /// Plays on from where the clip stands to the picture of `count`, or of the nearest count below it that the clip
    /// has. The stored count stays as it is.
    void setCollectedValue(int count);

private:
    void increaseInOneRun();
    /// The first label of count n in the timeline: its start, or its still frame. Empty if it has neither.
    std::string firstLabelOf(int n) const;
    std::string still(int n) const;
    std::string start(int n) const;
    std::string end(int n) const;

    Ref<Clip> clip_;
    CollectedLabels labels_;
    int collected_;
};

class CollectedItemRow : public Object {
public:
    /// The counters are the children `prefix` + 0, + 1 and so on of `holder`, each at 0.
    CollectedItemRow(const Container& holder, std::string_view prefix, CollectedLabels labels = {});

    int size() const { return static_cast<int>(items_.size()); }
    /// The counter of kind `kind` (from 1), or null, with a log line, for a kind that the row has no counter for.
    CollectedItem* ofKind(int kind) const;
    CollectedItem& at(int index) const;

private:
    CollectedLabels labels_;
    std::vector<Ref<CollectedItem>> items_;
};

} // namespace solvenna::engine

// A random index that never repeats the one before it, so that no two equal symbols pass by in a row.
#pragma once

namespace solvenna::engine {

class CSmartRandom {
public:
    explicit CSmartRandom(int length) : length_(length), last_(length) {}

    /// From 0 to length - 1.
    int GetRandom();
    /// Makes an index the last one. Anything out of range is ignored.
    void Push(int value);

private:
    int length_;
    /// The length itself while there is none.
    int last_;
};

} // namespace solvenna::engine

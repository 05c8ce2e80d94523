// The clips that a feature has laid over cells. Each lies inside its reel's clip, so the reel's mask and scale apply.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine {

class CSlots;

class CellOverlays {
public:
    /// Whether a clip takes the cell's whole position, or keeps its own x.
    enum class Align { Cell, Row };

    /// The clips are placed for `owner`, and leave their reels when it ends.
    CellOverlays(Owner owner, CSlots& reelsView);

    /// Puts the clip above the cells, on the one of that index.
    void add(Clip& clip, int index, Align align = Align::Cell);
    /// A clip that is taken off stops, calls nobody back and is free for its pool again.
    void remove(Clip& clip);
    void clear();

    void setVisible(bool visible);
    bool empty() const { return clips_.empty(); }

private:
    Owner owner_;
    Weak<CSlots> reelsView_;
    std::vector<Ref<Clip>> clips_;
};

} // namespace solvenna::engine

// The overlay that tells the player that the server is slow to answer. It starts hidden.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class MessageConnectionProblems final : public CModule {
public:
    /// A game without the art has nothing to show.
    explicit MessageConnectionProblems(const Ref<DisplayObject>& art) {
        if (art)
            addChild(art);
        setChildrenPointerEnabled(false);
        hide();
    }

    void show() {
        setVisible(true);
        ToTop();
    }
    void hide() { setVisible(false); }
};

} // namespace solvenna::engine

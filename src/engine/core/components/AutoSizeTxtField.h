// Keeps a text field on one line, at the size and height that the artist gave it.
#pragma once

#include "engine/basecore/Updatable.h"

namespace solvenna {
class TextField;
}

namespace solvenna::engine {

class AutoSizeTxtField final : public Updatable {
public:
    explicit AutoSizeTxtField(TextField& field);

    void Update() override;

private:
    Ref<TextField> field_;
    double initialSize_;
    double initialY_;
};

} // namespace solvenna::engine

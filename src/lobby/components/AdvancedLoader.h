// Downloads a movie and keeps trying. When a load of normal priority fails for good, it completes without content.
#pragma once

#include "lobby/components/AdvancedBinaryLoader.h"

namespace solvenna {
class Clip;
}

namespace solvenna::lobby {

class AdvancedLoader final : public AdvancedBinaryLoader {
public:
    enum Priority { PRIORITY_CRITICAL = TYPE_CRITICAL, PRIORITY_NORMAL = TYPE_NORMAL };

    explicit AdvancedLoader(Owner owner) : AdvancedBinaryLoader(owner) {}

    void load(const std::string& url, std::function<void(Ref<Clip>)> onComplete,
              std::function<void(const LoadProgress&)> onProgress = {}, Priority priority = PRIORITY_CRITICAL);

private:
    std::string_view nameInErrors() const override { return "AdvancedLoader"; }

    Ref<Clip> content_;
};

} // namespace solvenna::lobby

// The sign that shows while a bonus movie loads, with the share that has come, or while a game waits for its first
// reply.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/messages/BonusMessages.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class CBonusLoader final : public CModule, public CBonusLoaderMessages {
public:
    /// A game without the art, or without its text, waits unseen.
    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void showProgress(double share);
    void show(std::string text);

    Ref<BitmapTextField> percentage_;
};

} // namespace solvenna::engine

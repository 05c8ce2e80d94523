// The engine's own dialog: a line of text and one or two buttons, each of which runs its action and closes it.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class MessageBox final : public CModule {
public:
    static constexpr Message<> IS_LIVE{"IS_LIVE"};
    static constexpr Message<> DESTROY{"DESTROY"};

    /// A button's action is one of these two, or any other message, which is then broadcast.
    static constexpr Message<> NO_ACTION{"NO_ACTION"};
    static constexpr Message<> EXIT{"EXIT"};
    static constexpr Message<> ACTION{"ACTION"};

    /// The art, such as "MessageBoxWin", may hold "BtnOk", "BtnCancel" and "Txt". Without it the box closes at once.
    MessageBox(std::string artName, std::string caption, const Message<>& okAction = NO_ACTION,
               const Message<>& cancelAction = NO_ACTION);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void addButton(int id, DisplayObject* art, const Message<>& action);
    void run(const Message<>& action);

    std::string artName_;
    std::string caption_;
    const Message<>& okAction_;
    const Message<>& cancelAction_;
};

} // namespace solvenna::engine

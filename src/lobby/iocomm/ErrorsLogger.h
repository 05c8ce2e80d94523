// Notes the errors that nobody caught. The texts of LOG_ERROR and LOG_ERROR_ADVANCED are deliberately not kept: they
// quote replies and addresses.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

class ErrorsLogger : public Module {
public:
    void init() override;
    void remove() override;
};

} // namespace solvenna::lobby

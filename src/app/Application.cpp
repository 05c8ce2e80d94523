/*
 * Makes the given brand the current one, then puts the lobby on the stage, so that the lobby is
 * built under that brand.
 */
#include "app/Application.h"

#include "lobby/Slots.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::app {

Application::Application(lobby::Brand brand) {
    lobby::Brand::current() = std::move(brand);
    runtime().stage().add<lobby::Slots>();
}

} // namespace solvenna::app

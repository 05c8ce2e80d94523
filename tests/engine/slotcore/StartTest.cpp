/*
 * Starts the OSTRIVAL slot and takes a screenshot labelled "start".
 */
#include "support/engine/SlotTest.h"

namespace solvenna::test {
using namespace engine;
TEST_F(SlotTest, Look) {
    start(OSTRIVAL);
    screenshot("start");
}
} // namespace solvenna::test

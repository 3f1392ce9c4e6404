// In the tests, a wait of the driver that times out fails the test that waited.
#include "driver.h"

#include <gtest/gtest.h>

namespace {

void FailTheTest(const std::string &report)
{
    ADD_FAILURE() << report;
}

[[maybe_unused]] const bool hooked = (Tessaly::TimedOut = FailTheTest, true);

}  // namespace

// Every page's worked examples and errors in the real window, from the tables
// the unit tests run (tests/unit/*_cases.h): a page's end-to-end test file
// includes its page's header and instantiates WindowCases with
// Given(&Tables), beside the cases of its own.
#pragma once

#include "driver.h"
#include "page_tables.h"

#include <gtest/gtest.h>

class WindowCases : public ::testing::TestWithParam<const PageTables *> {};

// The one JSON string writer of the programs that hand the build's facts to
// the browser tests: the page builder's layout and the pages' descriptions.
#pragma once

#include <string>

// A quoted JSON string; a null pointer is null.
std::string JsonString(const char *text);
std::string JsonString(const std::string &text);

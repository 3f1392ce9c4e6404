/*
 * Builds the string in one pass, putting a backslash before each quote and backslash.
 */
#include "json.h"

std::string JsonString(const char *text)
{
    return text ? JsonString(std::string(text)) : "null";
}

std::string JsonString(const std::string &text)
{
    std::string json = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            json += '\\';
        json += c;
    }
    return json + "\"";
}

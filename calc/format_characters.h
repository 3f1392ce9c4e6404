// Invisible format characters: a soft hyphen or a zero-width space between
// two digits shows nothing, yet ends the number a field is read as, so a
// field would compute other than it shows. Every host takes them out of
// what is typed, pasted or set into a field.
#pragma once

#include <stddef.h>

// Unicode 15.1's general category Cf (U+00AD, the soft hyphen, among them).
bool IsInvisibleFormatCharacter(unsigned long codePoint);

// Takes them out of UTF-8 text, in place; what is not UTF-8 stays as it is.
// Gives the text's new length.
size_t RemoveInvisibleFormatCharacters(char *text, size_t length);

// The kit's text boundary. Texts handed to the kit are Mac OS Roman (what the
// plug-in stores); cairo draws UTF-8 only, and a string that is not valid
// UTF-8 puts a cairo context into an error state for good. Every text
// therefore crosses here on its way to cairo, and typed text crosses back.
#pragma once

#include <cstddef>
#include <string>

namespace gui {

// Mac OS Roman (ends at the first 0 byte) to well-formed UTF-8.
std::string DisplayText(const char* macRoman);

// The Unicode character of a Mac OS Roman byte.
char32_t MacRomanChar(unsigned char byte);

// Bytes of unknown encoding, such as a file name, to well-formed UTF-8 for
// showing: UTF-8 characters stay, each ill-formed stretch and each control
// character becomes U+FFFD.
std::string DisplayBytes(const char* bytes, size_t length);

// Whether a character is text to type or show: not a control character, a
// surrogate or beyond Unicode.
bool IsTextChar(char32_t c);

// The Mac OS Roman byte a typed Unicode character is stored as: its own, or
// '?' when the set lacks it, as for every text from outside.
char TypedCharToMacRoman(char32_t c);

// One Unicode character as UTF-8.
std::string Utf8Of(char32_t c);

}  // namespace gui

// Mac OS Roman, the character set of every text the plug-in stores (program,
// category and slider names, comments, legacy file names), and UTF-8, the one
// hosts and the desktop read and write. The conversions both ways live here
// and nowhere else; the VST layer and the editor share them.
//
// Every function takes plain byte buffers and never allocates, so it may run
// on any thread. A source text ends at its first 0 byte or after srcLen
// bytes, whichever comes first; a destination of dstSize bytes always gets a
// terminator (dstSize 0 writes nothing) and never a partial character.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vyk::text {

// The Unicode character of a Mac OS Roman byte; 0x00 to 0x7F are ASCII.
char32_t MacRomanToUnicode(uint8_t byte);

// The Mac OS Roman byte of a Unicode character; false when it has none.
bool UnicodeToMacRoman(char32_t c, uint8_t* byte);

// The byte a Unicode character from outside is stored as: its Mac OS Roman
// byte, or '?' when it has none.
uint8_t StoredMacRoman(char32_t c);

// One step through UTF-8 text. A well-formed character gives its code and
// length (1 to 4). Anything else (a stray continuation byte, a lead byte
// that cannot start a character, a sequence cut short, an overlong form, a
// surrogate, a code above U+10FFFF) gives valid false and the length of the
// ill-formed stretch to skip: the longest start of a sequence that could
// still have become a character, at least one byte.
struct Utf8Char {
    char32_t code;
    size_t length;
    bool valid;
};
// n must be at least 1.
Utf8Char NextUtf8(const char* s, size_t n);

// True when the n bytes are well-formed UTF-8 (a 0 byte counts as a
// character here).
bool IsUtf8(const char* s, size_t n);

// Mac OS Roman to UTF-8, whole characters while they fit in dstSize - 1
// bytes. Returns the bytes written, the terminator not counted.
size_t MacRomanToUtf8(const char* src, size_t srcLen, char* dst, size_t dstSize);

// UTF-8 to Mac OS Roman, at most dstSize - 1 characters. A character with no
// Mac OS Roman form and every ill-formed stretch become one '?' each.
// Returns the bytes written, the terminator not counted.
size_t Utf8ToMacRoman(const char* src, size_t srcLen, char* dst, size_t dstSize);

}  // namespace vyk::text

// The string helpers of `std.xstr` as C++ functions over bytes. Letters, digits and blanks are ASCII only;
// bytes from 128 up are none of them and case mapping leaves them alone. Arguments named `pattern` are
// patterns of the VM's pattern language (see text/pattern.h) and may throw PatternError.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace shipdata::text {

// Every blank (0x20) removed, inside the text as well as at its ends; TAB and line ends stay.
std::string Trim(std::string_view str);
// A lower-case first letter made upper case.
std::string Capitalize(std::string_view str);

// The part of `str` from byte `from` to byte `to` (1-based, inclusive), the VM's substring rule: negative
// positions count from the end, positions are cut to the text.
std::string_view SubText(std::string_view str, long long from, long long to);

// Non-overlapping matches of `pattern` in SubText(str, from, to), scanning left to right. An empty match
// counts once and the scan then moves one byte on, so a pattern that matches the empty text counts the
// places between bytes (length + 1 for the empty pattern) instead of never ending. A leading '^' anchors
// at the start of the part only.
std::size_t Count(std::string_view str, std::string_view pattern, long long from = 1, long long to = -1);

// True when the first match of `pattern` begins at byte 1.
bool StartsWith(std::string_view str, std::string_view pattern);
// True when a match of `pattern` ends at the last byte (for plain text: `str` ends with it).
bool EndsWith(std::string_view str, std::string_view pattern);

// Every TAB replaced by `n` blanks (none when `n` is 0 or less, so the TABs go); no tab stops.
std::string ExpendTabs(std::string_view str, long long n = 8);

// True when every byte is of the class (and so for the empty text).
bool IsAlnum(std::string_view str);
bool IsAlpha(std::string_view str);
bool IsDigit(std::string_view str);
bool IsLower(std::string_view str);
bool IsUpper(std::string_view str);

// `separator` between every two neighbouring bytes.
std::string Join(std::string_view str, std::string_view separator);
std::string Lower(std::string_view str);
std::string Upper(std::string_view str);

// Before the first match of `pattern`, the match, after it. When nothing matches, and also when the match
// ends at the last byte, the result is `str`, "" and "" (callers rely on that second rule).
std::array<std::string, 3> Partition(std::string_view str, std::string_view pattern);

// `str` right-aligned in a field of `width` bytes filled with "0" on the left.
std::string Zfill(std::string_view str, std::size_t width);

// (n - length) copies of `fill` in front of the text (so the text ends up right-aligned), after it, or
// floor(d / 2) in front and the rest after. A count of 0 or less adds nothing; a fill of several bytes is
// repeated whole.
std::string Ljust(std::string_view str, long long n, std::string_view fill = " ");
std::string Rjust(std::string_view str, long long n, std::string_view fill = " ");
std::string Center(std::string_view str, long long n, std::string_view fill = " ");

// Pieces of `str` between matches of `separator`. After each match only the match's first byte is
// dropped, so a separator is meant to match exactly one byte. A separator whose match holds no byte is
// searched as plain text at that step ("a--b" at "--" gives "a" and "-b"); an empty separator, or one
// that is not found so, leaves the rest as the last piece. Every step so drops a byte and the list ends.
std::vector<std::string> Split(std::string_view str, std::string_view separator);

}  // namespace shipdata::text

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cramer {

// How a message quotes a character beyond ASCII, from the Unicode
// Character Database (message/quoting_table.hpp):
//   escaped      written \xHH: unassigned, not graphic (a control, format,
//                space, surrogate or private-use character), default-
//                ignorable, or right to left (R, AL, AN), which a
//                bidirectional terminal reorders the text around;
//   shown        written as itself;
//   joinsBefore  as itself only after a character written as itself: a
//                combining mark (or grapheme Extend, SpacingMark) would
//                draw on a quote mark or on an \xHH;
//   joinsAfter   as itself only before a character written as itself: a
//                Prepend character would join what follows it.
enum class QuotingClass : std::uint8_t { escaped, shown, joinsBefore, joinsAfter };

// The class of a code point from U+0080 to U+10FFFF.
QuotingClass quotingClass(char32_t character);

// What was typed, between double quotes: printable ASCII as itself but for
// the quote and the backslash; with utf8 set, each valid UTF-8 character
// that its class lets stand where it is; every other byte written \xHH.
// "..." after the quote when it was cut.
std::string quoteTyped(std::string_view bytes, bool cut, bool utf8);

}  // namespace cramer

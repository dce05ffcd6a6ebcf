#pragma once

#include <cstdint>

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

}  // namespace cramer

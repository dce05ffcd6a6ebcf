#pragma once

#include <optional>

namespace cramer {

// What a character beyond ASCII stands for, when it is one that people
// type in a number by mistake: one that looks like a minus sign, a digit
// of another script, a space that is not white space here, one that
// cannot be seen, and so on.
struct LookAlike {
    enum class Kind {
        minus,        // stands for "-"
        plus,         // stands for "+"
        digit,        // stands for the digit value
        point,        // stands for "."
        slash,        // a fraction typed with it: stands for "/"
        times,        // a power of ten typed with it: stands for "*"
        superscript,  // a digit (value) or a sign (the values below) of a power
        space,        // stands for a space that is not white space here
        invisible,    // stands for nothing: it cannot be seen
    };
    static constexpr int superscriptMinus = 10;
    static constexpr int superscriptPlus = 11;

    Kind kind;
    int value;         // for digit and superscript
    const char* name;  // "a minus sign", "a thin space": what it is, in words
};

// The character's row, if it has one.
std::optional<LookAlike> lookAlike(char32_t character);

// A fraction character (½, ⅓, ...).
struct VulgarFraction {
    char32_t character;
    int numerator;
    int denominator;
};

// The character's fraction, if it is one.
std::optional<VulgarFraction> vulgarFraction(char32_t character);

}  // namespace cramer

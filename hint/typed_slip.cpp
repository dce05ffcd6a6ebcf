#include "hint/typed_slip.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "input/number_grammar.hpp"
#include "text/utf8_decoder.hpp"

namespace cramer::slip {

std::string codePoint(char32_t value) {
    constexpr std::array<char, 17> hex{"0123456789ABCDEF"};
    std::string digits;
    for (char32_t rest = value; rest != 0 || digits.size() < 4; rest >>= 4U) {
        digits.insert(digits.begin(), hex[rest & 0xFU]);
    }
    return "U+" + digits;
}

namespace {

bool holdsDigitOrPoint(std::string_view text, std::size_t at) {
    return at < text.size() && (isDigit(text[at]) || isDecimalPoint(text[at]));
}

// Each look-alike once by its name (digits of one script, "type the digits
// 0 to 9", are one slip), but an invisible character by its code point: each
// must be left out, so each is named.
void nameOnce(std::vector<NamedCharacter>& named, const NamedCharacter& character) {
    const bool seen = std::any_of(named.begin(), named.end(), [&](const NamedCharacter& n) {
        if (character.look && character.look->kind == Kind::invisible) {
            return n.value == character.value;
        }
        return character.look ? std::string_view(n.look->name) == character.look->name
                              : n.bytes == character.bytes;
    });
    if (!seen) {
        named.push_back(character);
    }
}

// What was typed, read one character at a time: each look-alike as the
// ASCII it stands for, a run of superscripts after a number as "^" and a
// power, each character that a message names noted once.
class SlipReader {
public:
    explicit SlipReader(const SlipPlace& place) {
        typed_.number = place.number;
        typed_.afterNumber = place.afterNumber;
        typed_.name = place.name;
        typed_.next = place.next;
        typed_.text = place.afterNumber ? std::string(place.number) : std::string();
    }

    // One character, its bytes and what follows it.
    void read(const Utf8Decoding& decoded, std::string_view character, std::string_view after) {
        if (decoded.form != Utf8Decoding::Form::valid) {
            typed_.text += otherMark;
            nameOnce(typed_.others, NamedCharacter{std::nullopt, 0, character, false});
        } else if (decoded.value < 0x80) {
            readAscii(decoded.value, character);
        } else if (const std::optional<VulgarFraction> fraction = vulgarFraction(decoded.value)) {
            typed_.text += fractionMark;
            typed_.fraction = *fraction;
            ++typed_.fractions;
        } else if (const std::optional<LookAlike> look = lookAlike(decoded.value)) {
            readLookAlike(*look, NamedCharacter{look, decoded.value, character}, after);
        } else {
            typed_.text += otherMark;
            nameOnce(typed_.others, NamedCharacter{std::nullopt, decoded.value, character});
        }
    }

    Typed finish(std::string_view rest) && {
        typed_.rest = rest;
        const std::string_view text = typed_.text;
        typed_.invisibleInside =
            std::any_of(leftOut_.begin(), leftOut_.end(), [text](std::size_t at) {
                return at > 0 && holdsDigitOrPoint(text, at - 1) && holdsDigitOrPoint(text, at);
            });
        return std::move(typed_);
    }

private:
    void readAscii(char32_t value, std::string_view character) {
        const bool control = value < 0x20 || value == 0x7F;  // never a mark's stand-in
        typed_.text += control ? otherMark : static_cast<char>(value);
        if (control) {
            nameOnce(typed_.others, NamedCharacter{std::nullopt, value, character});
        }
        inPower_ = false;
    }

    // A superscript digit, or a superscript sign before one, is part of a
    // power; a superscript sign alone looks like a sign, and is read as one.
    void readLookAlike(LookAlike look, NamedCharacter character, std::string_view after) {
        if (look.kind == Kind::superscript) {
            const bool sign = look.value == LookAlike::superscriptMinus ||
                              look.value == LookAlike::superscriptPlus;
            if (!sign || superscriptDigitStarts(after)) {
                readPower(look.value);
                return;
            }
            look = LookAlike{look.value == LookAlike::superscriptMinus ? Kind::minus : Kind::plus,
                             0, look.name};
            character.look = look;
        }
        inPower_ = false;
        readStandIn(look);
        const bool sign = look.kind == Kind::slash || look.kind == Kind::times;
        nameOnce(sign ? typed_.operators : typed_.named, character);
    }

    static bool superscriptDigitStarts(std::string_view text) {
        if (text.empty()) {
            return false;
        }
        const Utf8Decoding next = decodeUtf8(text);
        const std::optional<LookAlike> look =
            next.form == Utf8Decoding::Form::valid ? lookAlike(next.value) : std::nullopt;
        return look && look->kind == Kind::superscript && look->value <= 9;
    }

    // A superscript digit (0 to 9) or sign: "^" before the first of a run.
    void readPower(int value) {
        if (!inPower_) {
            typed_.text += '^';
            inPower_ = true;
        }
        typed_.text += value == LookAlike::superscriptMinus  ? '-'
                       : value == LookAlike::superscriptPlus ? '+'
                                                             : static_cast<char>('0' + value);
    }

    // The ASCII that a look-alike stands for; an invisible character is left out.
    void readStandIn(const LookAlike& look) {
        switch (look.kind) {
            case Kind::minus: typed_.text += '-'; break;
            case Kind::plus: typed_.text += '+'; break;
            case Kind::digit: typed_.text += static_cast<char>('0' + look.value); break;
            case Kind::point: typed_.text += '.'; break;
            case Kind::slash: typed_.text += '/'; break;
            case Kind::times: typed_.text += '*'; break;
            case Kind::space: typed_.text += spaceMark; break;
            case Kind::invisible:
                typed_.invisible = true;
                leftOut_.push_back(typed_.text.size());
                break;
            case Kind::superscript: break;
        }
    }

    Typed typed_;
    std::vector<std::size_t> leftOut_;  // where in text an invisible character was
    bool inPower_ = false;              // within superscripts that follow a number
};

}  // namespace

Typed readTyped(std::string_view typed, const SlipPlace& place) {
    SlipReader reader(place);
    for (std::string_view bytes = typed; !bytes.empty();) {
        const Utf8Decoding decoded = decodeUtf8(bytes);
        const std::string_view character = bytes.substr(0, decoded.length);
        bytes.remove_prefix(decoded.length);
        reader.read(decoded, character, bytes);
    }
    return std::move(reader).finish(typed);
}

}  // namespace cramer::slip

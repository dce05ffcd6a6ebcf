#include "hint/slip_reading.hpp"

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
        reading_.number = place.number;
        reading_.afterNumber = place.afterNumber;
        reading_.name = place.name;
        reading_.next = place.next;
        reading_.text = place.afterNumber ? std::string(place.number) : std::string();
    }

    // One character, its bytes and what follows it.
    void read(const Utf8Decoding& decoded, std::string_view character, std::string_view after) {
        if (decoded.form != Utf8Decoding::Form::valid) {
            reading_.text += otherMark;
            nameOnce(reading_.others, NamedCharacter{std::nullopt, 0, character, false});
        } else if (decoded.value < 0x80) {
            readAscii(decoded.value, character);
        } else if (const std::optional<VulgarFraction> fraction = vulgarFraction(decoded.value)) {
            reading_.text += fractionMark;
            reading_.fraction = *fraction;
            ++reading_.fractions;
        } else if (const std::optional<LookAlike> look = lookAlike(decoded.value)) {
            readLookAlike(*look, NamedCharacter{look, decoded.value, character}, after);
        } else {
            reading_.text += otherMark;
            nameOnce(reading_.others, NamedCharacter{std::nullopt, decoded.value, character});
        }
    }

    SlipReading finish(std::string_view rest) && {
        reading_.rest = rest;
        const std::string_view text = reading_.text;
        reading_.invisibleInside =
            std::any_of(leftOut_.begin(), leftOut_.end(), [text](std::size_t at) {
                return at > 0 && holdsDigitOrPoint(text, at - 1) && holdsDigitOrPoint(text, at);
            });
        return std::move(reading_);
    }

private:
    void readAscii(char32_t value, std::string_view character) {
        const bool control = value < 0x20 || value == 0x7F;  // never a mark's stand-in
        reading_.text += control ? otherMark : static_cast<char>(value);
        if (control) {
            nameOnce(reading_.others, NamedCharacter{std::nullopt, value, character});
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
        nameOnce(sign ? reading_.operators : reading_.named, character);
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
            reading_.text += '^';
            inPower_ = true;
        }
        reading_.text += value == LookAlike::superscriptMinus  ? '-'
                         : value == LookAlike::superscriptPlus ? '+'
                                                               : static_cast<char>('0' + value);
    }

    // The ASCII that a look-alike stands for; an invisible character is left out.
    void readStandIn(const LookAlike& look) {
        switch (look.kind) {
            case Kind::minus: reading_.text += '-'; break;
            case Kind::plus: reading_.text += '+'; break;
            case Kind::digit: reading_.text += static_cast<char>('0' + look.value); break;
            case Kind::point: reading_.text += '.'; break;
            case Kind::slash: reading_.text += '/'; break;
            case Kind::times: reading_.text += '*'; break;
            case Kind::space: reading_.text += spaceMark; break;
            case Kind::invisible:
                reading_.invisible = true;
                leftOut_.push_back(reading_.text.size());
                break;
            case Kind::superscript: break;
        }
    }

    SlipReading reading_;
    std::vector<std::size_t> leftOut_;  // where in text an invisible character was
    bool inPower_ = false;              // within superscripts that follow a number
};

}  // namespace

SlipReading readSlip(std::string_view typed, const SlipPlace& place) {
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

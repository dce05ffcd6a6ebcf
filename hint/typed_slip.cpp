#include "hint/typed_slip.hpp"

#include <algorithm>
#include <array>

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
    return at < text.size() && (isDigit(text[at]) || text[at] == '.');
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

}  // namespace

Typed readTyped(std::string_view typed, const SlipPlace& place) {
    Typed result;
    result.rest = typed;
    result.number = place.number;
    result.afterNumber = place.afterNumber;
    result.name = place.name;
    result.next = place.next;
    result.text = place.afterNumber ? std::string(place.number) : std::string();
    std::vector<std::size_t> leftOut;  // where in text an invisible character was
    bool inPower = false;              // within superscripts that follow a number
    for (std::string_view bytes = typed; !bytes.empty();) {
        const Utf8Decoding decoded = decodeUtf8(bytes);
        const std::string_view character = bytes.substr(0, decoded.length);
        bytes.remove_prefix(decoded.length);
        const char32_t value = decoded.value;
        if (decoded.form != Utf8Decoding::Form::valid) {
            result.text += otherMark;
            nameOnce(result.others, NamedCharacter{std::nullopt, 0, character, false});
            continue;
        }
        if (value < 0x80) {
            const bool control = value < 0x20 || value == 0x7F;  // never a mark's stand-in
            result.text += control ? otherMark : static_cast<char>(value);
            if (control) {
                nameOnce(result.others, NamedCharacter{std::nullopt, value, character});
            }
            inPower = false;
            continue;
        }
        std::optional<LookAlike> look = lookAlike(value);
        if (const std::optional<VulgarFraction> fraction = vulgarFraction(value)) {
            result.text += fractionMark;
            result.fraction = *fraction;
            ++result.fractions;
            continue;
        }
        if (!look) {
            result.text += otherMark;
            nameOnce(result.others, NamedCharacter{std::nullopt, value, character});
            continue;
        }
        if (look->kind == Kind::superscript) {
            // A superscript sign stands for a power's sign only before a
            // superscript digit; alone it looks like a sign.
            const bool sign = look->value == LookAlike::superscriptMinus ||
                              look->value == LookAlike::superscriptPlus;
            bool digitFollows = !sign;
            if (sign && !bytes.empty()) {
                const Utf8Decoding next = decodeUtf8(bytes);
                const std::optional<LookAlike> after =
                    next.form == Utf8Decoding::Form::valid ? lookAlike(next.value) : std::nullopt;
                digitFollows = after && after->kind == Kind::superscript && after->value <= 9;
            }
            if (digitFollows) {
                if (!inPower) {
                    result.text += '^';
                    inPower = true;
                }
                const bool minus = look->value == LookAlike::superscriptMinus;
                result.text += sign ? (minus ? '-' : '+') : static_cast<char>('0' + look->value);
                continue;
            }
            look = LookAlike{look->value == LookAlike::superscriptMinus ? Kind::minus : Kind::plus,
                             0, look->name};
        }
        inPower = false;
        switch (look->kind) {
            case Kind::minus: result.text += '-'; break;
            case Kind::plus: result.text += '+'; break;
            case Kind::digit: result.text += static_cast<char>('0' + look->value); break;
            case Kind::point: result.text += '.'; break;
            case Kind::slash: result.text += '/'; break;
            case Kind::times: result.text += '*'; break;
            case Kind::space: result.text += spaceMark; break;
            case Kind::invisible:
                result.invisible = true;
                leftOut.push_back(result.text.size());
                break;
            case Kind::superscript: break;
        }
        const bool sign = look->kind == Kind::slash || look->kind == Kind::times;
        nameOnce(sign ? result.operators : result.named, NamedCharacter{look, value, character});
    }
    const std::string_view text = result.text;
    result.invisibleInside = std::any_of(leftOut.begin(), leftOut.end(), [text](std::size_t at) {
        return at > 0 && holdsDigitOrPoint(text, at - 1) && holdsDigitOrPoint(text, at);
    });
    return result;
}

}  // namespace cramer::slip

#include "cpp_literal.h"

#include <array>

namespace zanto::embed {
namespace {

constexpr std::size_t kBytesPerLine = 96;

void append_byte(std::string& literal, unsigned char byte) {
    // "?" is escaped too: two of them followed by another character would read as a trigraph in
    // older language modes.
    if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\' && byte != '?') {
        literal.push_back(static_cast<char>(byte));
        return;
    }
    const std::array<char, 4> escape{'\\', static_cast<char>('0' + (byte >> 6)),
                                     static_cast<char>('0' + ((byte >> 3) & 7)),
                                     static_cast<char>('0' + (byte & 7))};
    literal.append(escape.begin(), escape.end());
}

}  // namespace

std::string cpp_string_literal(std::string_view bytes) {
    std::string literal = "\"";
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (index > 0 && index % kBytesPerLine == 0) {
            literal += "\"\n    \"";
        }
        append_byte(literal, static_cast<unsigned char>(bytes[index]));
    }
    literal += "\"";
    return literal;
}

}  // namespace zanto::embed

#include "core/text_parts.h"

namespace zanto::core {
namespace {

bool is_continuation_byte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::vector<std::string_view> utf8_parts(std::string_view text, std::size_t most_bytes) {
    std::vector<std::string_view> parts;
    while (text.size() > most_bytes) {
        std::size_t cut = most_bytes;
        // A character is at most four bytes long, so a cut within one moves back three at most.
        while (cut > most_bytes - 3 && is_continuation_byte(text[cut])) {
            --cut;
        }
        parts.push_back(text.substr(0, cut));
        text.remove_prefix(cut);
    }
    parts.push_back(text);
    return parts;
}

}  // namespace zanto::core

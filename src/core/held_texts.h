#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zanto::core {

// The texts of one call whose parts arrive ahead of it, in UTF-8: text 0 is the call's arguments'
// JSON text, text i + 1 the i-th text beside the arguments. Parts of a text arrive in order; the
// call itself brings the last part of each.
class HeldTexts {
public:
    // Parts are gathered into blocks of at least this many bytes. A block that large is mapped
    // from the system on its own and handed back as soon as it has been read, where many parts
    // of one megabyte freed one by one would stay with the process for as long as the command
    // runs. A text that grew by doubling instead would hold its old and its new buffer at once
    // at every step: a backup of 270 MiB, half a gigabyte.
    static constexpr std::size_t kBlockBytes = std::size_t{32} << 20;

    void hold(std::size_t text, std::string_view part);

    // The arguments' JSON text, ended by `last_part`, in blocks to be read one after the other
    // and let go as each is passed.
    std::deque<std::string> take_arguments(std::string_view last_part);

    // Text `index` + 1, ended by `last_part`, made in one buffer of its exact size.
    std::string take_text(std::size_t index, std::string_view last_part);

private:
    std::deque<std::string> argument_blocks_;
    std::vector<std::deque<std::string>> text_blocks_;
};

}  // namespace zanto::core

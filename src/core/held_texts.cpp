#include "core/held_texts.h"

#include <algorithm>
#include <utility>

namespace zanto::core {
namespace {

void hold_in_blocks(std::deque<std::string>& blocks, std::string_view part) {
    if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < part.size()) {
        blocks.emplace_back().reserve(std::max(HeldTexts::kBlockBytes, part.size()));
    }
    blocks.back() += part;
}

}  // namespace

void HeldTexts::hold(std::size_t text, std::string_view part) {
    if (text == 0) {
        hold_in_blocks(argument_blocks_, part);
        return;
    }
    if (text_blocks_.size() < text) {
        text_blocks_.resize(text);
    }
    hold_in_blocks(text_blocks_[text - 1], part);
}

std::deque<std::string> HeldTexts::take_arguments(std::string_view last_part) {
    std::deque<std::string> blocks = std::move(argument_blocks_);
    argument_blocks_.clear();
    blocks.emplace_back(last_part);
    return blocks;
}

std::string HeldTexts::take_text(std::size_t index, std::string_view last_part) {
    std::deque<std::string> blocks;
    if (index < text_blocks_.size()) {
        blocks = std::move(text_blocks_[index]);
    }
    std::size_t size = last_part.size();
    for (const std::string& block : blocks) {
        size += block.size();
    }
    // Sized once and filled block by block, each block let go as soon as it is copied: the text
    // and its blocks together never hold more than one block beyond the text.
    std::string text;
    text.reserve(size);
    while (!blocks.empty()) {
        text += blocks.front();
        blocks.pop_front();
    }
    text += last_part;
    return text;
}

}  // namespace zanto::core

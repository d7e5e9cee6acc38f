#include "core/held_texts.h"

#include <algorithm>
#include <utility>

namespace zanto::core {

void HeldTexts::hold(std::size_t text, std::string_view part) {
    if (text > 0) {
        if (texts_.size() < text) {
            texts_.resize(text);
        }
        texts_[text - 1] += part;
        return;
    }
    if (argument_blocks_.empty() ||
        argument_blocks_.back().capacity() - argument_blocks_.back().size() < part.size()) {
        argument_blocks_.emplace_back().reserve(std::max(kBlockBytes, part.size()));
    }
    argument_blocks_.back() += part;
}

std::deque<std::string> HeldTexts::take_arguments(std::string_view last_part) {
    std::deque<std::string> blocks = std::move(argument_blocks_);
    argument_blocks_.clear();
    blocks.emplace_back(last_part);
    return blocks;
}

std::string HeldTexts::take_text(std::size_t index, std::string_view last_part) {
    std::string text = index < texts_.size() ? std::move(texts_[index]) : std::string();
    text += last_part;
    return text;
}

}  // namespace zanto::core

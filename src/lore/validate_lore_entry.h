#pragma once

#include <string_view>

#include "core/result.h"

namespace zanto::lore {

inline constexpr std::size_t kLoreEntryMaxBytes = 2'097'152;
inline constexpr std::size_t kLoreNameMaxCharacters = 160;
inline constexpr std::size_t kLoreKeywordsMaxCharacters = 1'000;
inline constexpr std::size_t kLoreContentMaxCharacters = 500'000;

// Checks a lore entry file before the web UI sees a downloaded one and before an upload leaves the
// machine: its size, its format tag and version, its languages, where a translation came from and
// the entry's name, keywords and content. Members it does not name are not looked at. Answers the
// first failing check's sentence.
core::Result<void> validate_lore_entry(std::string_view text);

}  // namespace zanto::lore

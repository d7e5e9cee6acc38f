#pragma once

#include <string>

#include "platform/program_runner.h"

namespace zanto::kobold {

// Both output streams of a program as one text: the standard output, then, when there is any, one
// line feed and the standard error. Bytes that are not UTF-8 become U+FFFD.
std::string combine_output(const platform::ProgramOutput& output);

}  // namespace zanto::kobold

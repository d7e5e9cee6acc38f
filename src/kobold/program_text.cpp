/*
 * Joins the two output streams of a program into one text, each decoded on its own.
 */
#include "kobold/program_text.h"

#include "core/unicode_text.h"

namespace zanto::kobold {

std::string combine_output(const platform::ProgramOutput& output) {
    std::string text = core::decode_utf8_lossy(output.standard_output);
    if (!output.standard_error.empty()) {
        // With only standard error present, the text starts without an added line feed.
        if (!text.empty()) {
            text += '\n';
        }
        text += core::decode_utf8_lossy(output.standard_error);
    }
    return text;
}

}  // namespace zanto::kobold

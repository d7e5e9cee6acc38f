#pragma once

#include <cstddef>
#include <string>

#include "platform/system_facts.h"

namespace zanto::kobold {

// The processor as every hardware answer reports it.
struct ProcessorFacts {
    // The brand text of the first logical processor, as it stands; "Unbekannte CPU" without one.
    std::string name;
    std::size_t logical_cores = 0;
    // The logical count when the system does not tell.
    std::size_t physical_cores = 0;
};

ProcessorFacts processor_facts(const platform::SystemFacts& facts);

}  // namespace zanto::kobold

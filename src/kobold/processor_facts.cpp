/*
 * Derives the processor summary from the list of brand texts: its length is the logical count,
 * which also stands in for an unknown physical count.
 */
#include "kobold/processor_facts.h"

namespace zanto::kobold {

ProcessorFacts processor_facts(const platform::SystemFacts& facts) {
    const std::size_t logical = facts.processor_brands.size();
    return ProcessorFacts{
        .name = logical > 0 ? facts.processor_brands.front() : "Unbekannte CPU",
        .logical_cores = logical,
        .physical_cores = facts.physical_cores.value_or(logical),
    };
}

}  // namespace zanto::kobold

#include "protection/protected_values.h"

namespace zanto::protection {

core::Result<std::string> open_protected_value(const SecurityConfig& /*config*/,
                                               DataKeySlot& /*data_key*/,
                                               std::string_view /*state_key*/,
                                               std::string_view /*stored*/) {
    return core::fail(std::string(kUnsupportedConfiguration));
}

core::Result<void> protect_state_writes(const SecurityConfig& /*config*/, DataKeySlot& /*data_key*/,
                                        std::vector<state::StateWrite>& /*entries*/) {
    return core::fail(std::string(kUnsupportedConfiguration));
}

}  // namespace zanto::protection

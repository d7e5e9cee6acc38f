/*
 * Builds the services for normal operation: a credential store opened with the permanent schema
 * and attribute names, the system's user consent, and a pause that blocks the calling thread.
 */
#include "protection/protection_services.h"

#include <thread>

#include "platform/linux/secret_service_store.h"
#include "platform/linux/system_user_consent.h"
#include "protection/permanent_names.h"

namespace zanto::protection {

ProtectionServices system_protection_services() {
    return ProtectionServices{
        platform::make_secret_service_store(
            {kCredentialSchemaName, kCredentialServiceAttribute, kCredentialUserAttribute}),
        platform::make_system_user_consent(),
        [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); },
    };
}

}  // namespace zanto::protection

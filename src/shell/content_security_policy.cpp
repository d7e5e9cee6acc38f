#include "shell/content_security_policy.h"

#include <array>

namespace zanto::shell {
namespace {

// The page's own origin, where it fetches the bridge's long answers, and the loopback hosts on any
// port: the local KoboldCpp, AllTalk and ComfyUI servers listen wherever the user sets them up.
constexpr std::array<PolicyDirective, 12> kPolicy{{
    {"base-uri", "'none'"},
    {"connect-src",
     "'self' ipc: http://ipc.localhost http://127.0.0.1:* http://localhost:* "
     "http://0.0.0.0:* https:"},
    {"default-src", "'self'"},
    {"font-src", "'self' data:"},
    {"form-action", "'none'"},
    {"frame-ancestors", "'none'"},
    {"frame-src", "'none'"},
    {"img-src", "'self' asset: http://asset.localhost blob: data:"},
    {"media-src",
     "'self' blob: data: http://127.0.0.1:* http://localhost:* http://0.0.0.0:* "
     "https:"},
    {"object-src", "'none'"},
    {"script-src", "'self'"},
    {"style-src", "'self' 'unsafe-inline'"},
}};

}  // namespace

std::span<const PolicyDirective> content_security_policy() {
    return kPolicy;
}

std::string content_security_policy_header() {
    std::string header;
    for (const auto& directive : kPolicy) {
        if (!header.empty()) {
            header += "; ";
        }
        header += directive.name;
        header += ' ';
        header += directive.sources;
    }
    return header;
}

}  // namespace zanto::shell

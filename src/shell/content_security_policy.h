#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zanto::shell {

struct PolicyDirective {
    std::string_view name;
    std::string_view sources;
};

// The content security policy of the page: its own files, inline styles, no inline or evaluated
// scripts, requests only to the loopback servers (any port, plain HTTP) and to HTTPS hosts, no
// frames, plug-ins, form submissions or base address changes.
std::span<const PolicyDirective> content_security_policy();

// The policy in header syntax: "name sources; name sources; ...".
std::string content_security_policy_header();

}  // namespace zanto::shell

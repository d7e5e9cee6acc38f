#pragma once

#include <QString>

namespace zanto::shell {

// Whether the page's own opener may open `address`: one of the trusted links exactly, or a page
// below one of the scope's prefixes. Compared on the parsed address (https, host, port, path and
// query), never as text, so look-alike hosts, credentials or "../" cannot slip past.
bool is_in_opener_scope(const QString& address);

}  // namespace zanto::shell

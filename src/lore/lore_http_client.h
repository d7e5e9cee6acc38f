#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "lore/lore_constants.h"
#include "lore/lore_response.h"
#include "protection/secret_bytes.h"

namespace zanto::lore {

// How the client reaches the service. The window always uses the defaults; only tests and
// zanto-invoke change them, to reach a fake service on this machine. Even then the address, the
// Host header, the TLS server name and the certificate check stay those of the real service.
struct LoreClientSettings {
    // Replaces the scheme and host of every request (the scheme test sends to a plain http one).
    std::string origin{kLoreOrigin};
    // "HOST:PORT" to connect to instead of the service's address; no proxy is used then.
    std::optional<std::string> connect_to;
    // Certificate authorities to trust instead of the system's.
    std::optional<std::filesystem::path> ca_file;
    std::chrono::milliseconds connect_timeout{10'000};
    // From the start of connecting until the whole body has been read.
    std::chrono::milliseconds total_timeout{30'000};
};

enum class HttpMethod { get, post };

struct LoreRequest {
    HttpMethod method = HttpMethod::get;
    // Follows the base address, as "/api/index.php".
    std::string path_and_query;
    std::optional<std::string_view> content_type;
    // The access token, sent as "Authorization: Bearer ...".
    const protection::SecretBytes* bearer_token = nullptr;
    // The body of a POST, sent byte for byte; empty for none.
    std::string_view body;
};

LoreRequest get_request(std::string path_and_query,
                        const protection::SecretBytes* bearer_token = nullptr);
LoreRequest post_request(std::string path, std::optional<std::string_view> content_type,
                         std::string_view body,
                         const protection::SecretBytes* bearer_token = nullptr);

// Decides, once the status is known, whether the body is read at all. Commands that act on a
// status alone (a refused token, a revocation that succeeded) leave the body unread.
using ReadsBody = std::function<bool(long status)>;

inline bool always_read_body(long /*status*/) {
    return true;
}

class LoreHttpClient {
public:
    LoreHttpClient(const LoreHttpClient&) = delete;
    LoreHttpClient& operator=(const LoreHttpClient&) = delete;
    LoreHttpClient(LoreHttpClient&&) noexcept;
    LoreHttpClient& operator=(LoreHttpClient&&) noexcept;
    ~LoreHttpClient();

    // Sends one request and reads its answer, holding at most `cap` body bytes. Fails with the
    // transport's reason when no response head arrived (the request could not be sent); a failure
    // after the head is the response's read failure.
    core::Result<LoreResponse> send(const LoreRequest& request, std::size_t cap,
                                    const ReadsBody& reads_body = always_read_body);

private:
    friend core::Result<LoreHttpClient> build_lore_http_client(const LoreClientSettings& settings);
    struct Handle;
    explicit LoreHttpClient(std::unique_ptr<Handle> handle);

    std::unique_ptr<Handle> handle_;
};

// A new client with the service's fixed settings: https only, redirects never followed, no
// cookies, no compression, TLS 1.2 or newer with verification. Fails with the sentence every lore
// command answers when the client library cannot be set up.
core::Result<LoreHttpClient> build_lore_http_client(const LoreClientSettings& settings);

}  // namespace zanto::lore

#include "lore/lore_http_client.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#include <curl/curl.h>

namespace zanto::lore {
namespace {

constexpr std::string_view kBuildFailed =
    "Das sichere Webmodul konnte nicht initialisiert werden: ";

CURLcode global_init() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return result;
}

// The body while it arrives. Grown with realloc, which moves a large block by remapping it rather
// than copying it into a second one, so a body near the cap never holds twice its size.
class ReadBuffer {
public:
    ReadBuffer() = default;
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;
    ~ReadBuffer() { std::free(data_); }

    bool reserve(std::size_t capacity) {
        if (capacity <= capacity_) {
            return true;
        }
        void* grown = std::realloc(data_, capacity);
        if (grown == nullptr) {
            return false;
        }
        data_ = static_cast<char*>(grown);
        capacity_ = capacity;
        return true;
    }

    // Appends within `cap`, doubling the room as needed but never past the cap.
    bool append(const char* data, std::size_t length, std::size_t cap) {
        if (size_ + length > capacity_ &&
            !reserve(std::min(cap, std::max(size_ + length, capacity_ * 2)))) {
            return false;
        }
        std::memcpy(data_ + size_, data, length);
        size_ += length;
        return true;
    }

    std::size_t size() const { return size_; }
    std::string text() const { return {data_ == nullptr ? "" : data_, size_}; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// One transfer's view of the response, filled by libcurl's callbacks.
struct Transfer {
    CURL* curl;
    std::size_t cap;
    const ReadsBody& reads_body;
    LoreResponse response;
    ReadBuffer body;
    // The final response head (not an interim 1xx one) has arrived: a failure from here on
    // happened while reading, not while sending.
    bool head_done = false;
};

// Called for every header line; the empty line ends a head. There the command's status handling
// and the announced length decide whether any of the body is read.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    const std::string_view line(data, length);
    // Trailers after a chunked body come through here too; they carry no body data.
    if (transfer.head_done || (line != "\r\n" && line != "\n")) {
        return length;
    }
    long status = 0;
    curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 100 && status <= 199) {
        return length;
    }
    transfer.head_done = true;
    ResponseHead& head = transfer.response.head;
    head.status = status;
    curl_off_t announced = -1;
    if (curl_easy_getinfo(transfer.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) ==
            CURLE_OK &&
        announced >= 0) {
        head.announced_length = static_cast<std::uint64_t>(announced);
    }
    if (!transfer.reads_body(status)) {
        transfer.response.end = BodyEnd::not_read;
        return 0;
    }
    if (head.announced_length && *head.announced_length > transfer.cap) {
        transfer.response.end = BodyEnd::over_cap;
        return 0;
    }
    if (!transfer.body.reserve(std::min(transfer.cap, kInitialReadBuffer))) {
        return 0;
    }
    return length;
}

// Appends a chunk only while the body stays within the cap; the first chunk that would pass it
// ends the transfer.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    if (length > transfer.cap - transfer.body.size()) {
        transfer.response.end = BodyEnd::over_cap;
        return 0;
    }
    return transfer.body.append(data, length, transfer.cap) ? length : 0;
}

// Header lines libcurl copies and later frees; the Authorization line is wiped first.
class HeaderList {
public:
    HeaderList() = default;
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;
    ~HeaderList() {
        for (curl_slist* item = list_; item != nullptr; item = item->next) {
            protection::wipe_memory(item->data, std::char_traits<char>::length(item->data));
        }
        curl_slist_free_all(list_);
    }

    bool add(const char* line) {
        curl_slist* longer = curl_slist_append(list_, line);
        if (longer == nullptr) {
            return false;
        }
        list_ = longer;
        return true;
    }

    curl_slist* get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
};

std::string error_text(CURLcode code, const char* buffer) {
    return buffer[0] != '\0' ? std::string(buffer) : std::string(curl_easy_strerror(code));
}

}  // namespace

LoreRequest get_request(std::string path_and_query, const protection::SecretBytes* bearer_token) {
    LoreRequest request;
    request.path_and_query = std::move(path_and_query);
    request.bearer_token = bearer_token;
    return request;
}

LoreRequest post_request(std::string path, std::optional<std::string_view> content_type,
                         std::string_view body, const protection::SecretBytes* bearer_token) {
    LoreRequest request;
    request.method = HttpMethod::post;
    request.path_and_query = std::move(path);
    request.content_type = content_type;
    request.bearer_token = bearer_token;
    request.body = body;
    return request;
}

struct LoreHttpClient::Handle {
    Handle(CURL* easy, std::string base) : curl(easy), base_url(std::move(base)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        curl_easy_cleanup(curl);
        curl_slist_free_all(connect_to);
    }

    CURL* curl;
    std::string base_url;
    curl_slist* connect_to = nullptr;
};

LoreHttpClient::LoreHttpClient(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
LoreHttpClient::LoreHttpClient(LoreHttpClient&&) noexcept = default;
LoreHttpClient& LoreHttpClient::operator=(LoreHttpClient&&) noexcept = default;
LoreHttpClient::~LoreHttpClient() = default;

namespace {

// The first option libcurl refused, or CURLE_OK.
class Options {
public:
    explicit Options(CURL* curl) : curl_(curl) {}

    template <class Value>
    Options& set(CURLoption option, Value value) {
        if (result_ == CURLE_OK) {
            result_ = curl_easy_setopt(curl_, option, value);
        }
        return *this;
    }

    CURLcode result() const { return result_; }

private:
    CURL* curl_;
    CURLcode result_ = CURLE_OK;
};

}  // namespace

core::Result<LoreHttpClient> build_lore_http_client(const LoreClientSettings& settings) {
    if (const CURLcode init = global_init(); init != CURLE_OK) {
        return core::fail(std::string(kBuildFailed) + curl_easy_strerror(init));
    }
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        return core::fail(std::string(kBuildFailed) + "the transfer handle could not be created");
    }
    auto handle = std::make_unique<LoreHttpClient::Handle>(
        curl, settings.origin + std::string(kLorePathPrefix));
    const std::string user_agent(kLoreUserAgent);
    Options options(curl);
    options.set(CURLOPT_NOSIGNAL, 1L)
        .set(CURLOPT_VERBOSE, 0L)
        // Any other scheme fails when the request is sent; a redirect is never followed.
        .set(CURLOPT_PROTOCOLS_STR, "https")
        .set(CURLOPT_REDIR_PROTOCOLS_STR, "https")
        .set(CURLOPT_FOLLOWLOCATION, 0L)
        .set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1))
        .set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2))
        .set(CURLOPT_SSL_VERIFYPEER, 1L)
        .set(CURLOPT_SSL_VERIFYHOST, 2L)
        .set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connect_timeout.count()))
        .set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.total_timeout.count()))
        // Copied by libcurl.
        .set(CURLOPT_USERAGENT, user_agent.c_str())
        // Nothing is asked compressed, so nothing is decoded either.
        .set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    if (settings.ca_file) {
        options.set(CURLOPT_CAINFO, settings.ca_file->c_str())
            .set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    if (settings.connect_to) {
        // Any host and port of a request goes to this address instead.
        handle->connect_to = curl_slist_append(nullptr, ("::" + *settings.connect_to).c_str());
        if (handle->connect_to == nullptr) {
            return core::fail(std::string(kBuildFailed) + curl_easy_strerror(CURLE_OUT_OF_MEMORY));
        }
        options.set(CURLOPT_CONNECT_TO, handle->connect_to).set(CURLOPT_NOPROXY, "*");
    }
    if (options.result() != CURLE_OK) {
        return core::fail(std::string(kBuildFailed) + curl_easy_strerror(options.result()));
    }
    return LoreHttpClient(std::move(handle));
}

core::Result<LoreResponse> LoreHttpClient::send(const LoreRequest& request, std::size_t cap,
                                                const ReadsBody& reads_body) {
    CURL* curl = handle_->curl;
    HeaderList headers;
    // libcurl would add a form Content-Type to every POST and "Expect: 100-continue" to large
    // ones; the empty forms remove them.
    bool listed = headers.add("Expect:");
    if (request.content_type) {
        listed =
            listed && headers.add(("Content-Type: " + std::string(*request.content_type)).c_str());
    } else {
        listed = listed && headers.add("Content-Type:");
    }
    if (request.bearer_token != nullptr) {
        constexpr std::string_view kLead = "Authorization: Bearer ";
        protection::SecretBytes line(kLead.begin(), kLead.end());
        line.insert(line.end(), request.bearer_token->begin(), request.bearer_token->end());
        line.push_back('\0');
        listed = listed && headers.add(reinterpret_cast<const char*>(line.data()));
    }
    if (!listed) {
        return core::fail(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
    }

    const std::string url = handle_->base_url + request.path_and_query;
    char error_buffer[CURL_ERROR_SIZE] = {};
    Transfer transfer{curl, cap, reads_body, {}, {}, false};
    Options options(curl);
    options.set(CURLOPT_URL, url.c_str())
        .set(CURLOPT_HTTPHEADER, headers.get())
        .set(CURLOPT_ERRORBUFFER, error_buffer)
        .set(CURLOPT_HEADERFUNCTION, on_header)
        .set(CURLOPT_HEADERDATA, &transfer)
        .set(CURLOPT_WRITEFUNCTION, on_body)
        .set(CURLOPT_WRITEDATA, &transfer);
    if (request.method == HttpMethod::post) {
        // The body is always set, even when empty: without one libcurl would read standard input.
        options.set(CURLOPT_POST, 1L)
            .set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()))
            .set(CURLOPT_POSTFIELDS, request.body.empty() ? "" : request.body.data());
    } else {
        options.set(CURLOPT_HTTPGET, 1L);
    }
    if (options.result() != CURLE_OK) {
        return core::fail(curl_easy_strerror(options.result()));
    }

    const CURLcode performed = curl_easy_perform(curl);
    // The header list and the error buffer end with this call: libcurl must not keep them.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
    LoreResponse& response = transfer.response;
    if (!transfer.head_done) {
        return core::fail(error_text(performed, error_buffer));
    }
    if (performed != CURLE_OK && response.end == BodyEnd::complete) {
        response.end = BodyEnd::read_failed;
        response.read_error = error_text(performed, error_buffer);
    }
    if (response.end == BodyEnd::complete) {
        response.body = transfer.body.text();
    }
    return std::move(response);
}

}  // namespace zanto::lore

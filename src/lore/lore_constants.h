#pragma once

#include <cstddef>
#include <string_view>

// The fixed facts of the lore web service: where it lives, how this client names itself, its
// endpoints and how much of each answer we are willing to hold.
namespace zanto::lore {

// Every request and the account page begin with this; nothing else of the address can be chosen.
inline constexpr std::string_view kLoreOrigin = "https://zanto.example";
inline constexpr std::string_view kLorePathPrefix = "/lore";
inline constexpr std::string_view kLoreBaseUrl = "https://zanto.example/lore";
static_assert(kLoreBaseUrl.starts_with(kLoreOrigin) && kLoreBaseUrl.ends_with(kLorePathPrefix) &&
              kLoreBaseUrl.size() == kLoreOrigin.size() + kLorePathPrefix.size());

inline constexpr std::string_view kLoreUserAgent = "ZANTO/3.5.9 LoreClient";
// The device-start body names the application and its version.
inline constexpr std::string_view kDeviceStartBody = R"({"client_name":"ZANTO Desktop 3.5.9"})";

inline constexpr std::string_view kCatalogPath = "/api/index.php";
inline constexpr std::string_view kDownloadPath = "/api/download.php";
inline constexpr std::string_view kDeviceStartPath = "/api/auth/device-start.php";
inline constexpr std::string_view kDeviceTokenPath = "/api/auth/device-token.php";
inline constexpr std::string_view kAccountStatusPath = "/api/auth/me.php";
inline constexpr std::string_view kRevokePath = "/api/auth/revoke.php";
inline constexpr std::string_view kUploadPath = "/api/upload.php";
inline constexpr std::string_view kConnectPagePath = "/account/?view=connect&code=";

inline constexpr std::size_t kCatalogCap = 1'048'576;
inline constexpr std::size_t kDownloadCap = 2'097'152;
inline constexpr std::size_t kAccountCap = 65'536;
inline constexpr std::size_t kUploadAnswerCap = 65'536;
// A read buffer starts at most this large and grows only as the body arrives.
inline constexpr std::size_t kInitialReadBuffer = 65'536;

// Every app token the service issues begins with this.
inline constexpr std::string_view kLoreTokenPrefix = "zanto_";
static_assert(kLoreTokenPrefix.size() == 6);

}  // namespace zanto::lore

// The fake's control paths, as web tests in another process use them: scripting an answer,
// reading the recorded requests and starting over.

#include "fake_lore_service.h"

#include <nlohmann/json.hpp>
#include <string>

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "lore/catalog_commands.h"
#include "temp_dir.h"

namespace zanto::fake_lore {
namespace {

// curl's write callback, which appends each part of the answer. A return value other than the
// number of bytes given would make curl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// One request to the fake's own paths, over HTTPS to zanto.example as the web tests send it.
std::string control(const FakeLoreService& fake, const std::string& path,
                    const std::string* post_body = nullptr) {
    CURL* curl = curl_easy_init();
    curl_slist* connect_to = curl_slist_append(nullptr, ("::" + fake.connect_to()).c_str());
    std::string answer;
    const std::string url = "https://zanto.example" + path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connect_to);
    curl_easy_setopt(curl, CURLOPT_CAINFO, fake.ca_file().c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    // A body, even an empty one, makes this a POST; a null pointer leaves it a GET.
    if (post_body != nullptr) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post_body->c_str());
    }
    // Stays 0 when the transfer fails, so the result then starts with "0 ".
    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    }
    curl_slist_free_all(connect_to);
    curl_easy_cleanup(curl);
    return std::to_string(status) + " " + answer;
}

// Follows one scripted reply through the lore client: queue it, let the client receive it, read
// back the recorded request, reset, and have a wrong order refused.
TEST(FakeLoreService, IsScriptedAndReadThroughItsControlPaths) {
    const zanto::testing::TempDir folder;
    FakeLoreService fake(folder.path());
    lore::LoreClientSettings client;
    client.connect_to = fake.connect_to();
    client.ca_file = fake.ca_file();

    const std::string order =
        nlohmann::json{{"path", "/lore/api/index.php"},
                       {"reply", {{"status", 418}, {"body", "teapot"}, {"chunked", true}}}}
            .dump();
    EXPECT_EQ(control(fake, "/__fake/script", &order), "204 ");
    EXPECT_EQ(lore::list_web_lore(client).error(),
              "ZANTO meldet den HTTP-Status 418 <unknown status code>: teapot");

    // Drops the "200 " in front of the JSON.
    const auto requests = nlohmann::json::parse(control(fake, "/__fake/requests").substr(4));
    // The two control requests sent so far are not recorded, which leaves the client's one.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0]["path"], "/lore/api/index.php");
    // connect_to changes only where the client connects; the Host header still names the host of
    // the URL.
    EXPECT_EQ(requests[0]["headers"]["Host"], "zanto.example");

    // Passed so that the reset goes out as a POST; a GET to that path is answered with 404.
    const std::string nothing;
    EXPECT_EQ(control(fake, "/__fake/reset", &nothing), "204 ");
    EXPECT_EQ(control(fake, "/__fake/requests"), "200 []");
    // The JSON is valid but "later" names no stall, so the conversion throws and its message comes
    // back as the body.
    const std::string bad = R"({"path":"/lore/api/index.php","reply":{"stall":"later"}})";
    EXPECT_EQ(control(fake, "/__fake/script", &bad), "400 unknown stall: later");
}

}  // namespace
}  // namespace zanto::fake_lore

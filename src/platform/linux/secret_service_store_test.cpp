// The Secret Service store against a real GNOME Keyring (see tests/support/with-secret-service.sh),
// and against no service at all.

#include "platform/linux/secret_service_store.h"

#include <gtest/gtest.h>

namespace zanto::platform {
namespace {

constexpr SecretServiceSchema kSchema{"app.zanto.desktop.TestCredential", "service", "user"};
// The umlaut takes the attribute value beyond ASCII on its way to the service and back.
constexpr CredentialName kName{"ZANTO Test", "Schlüssel"};
// Differs from kName in the user alone, so a match on the service only would mix up the two
// entries.
constexpr CredentialName kOtherUser{"ZANTO Test", "anderer"};

std::span<const unsigned char> bytes_of(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Folds both outcomes into one string to compare: the secret itself, or the failure's number and
// detail, as in "error 0: ...".
std::string read_text(CredentialStore& store, const CredentialName& name) {
    auto read = store.read(name);
    if (const auto* error = std::get_if<CredentialError>(&read)) {
        return "error " + std::to_string(static_cast<int>(error->failure)) + ": " + error->detail;
    }
    const auto& secret = std::get<protection::SecretBytes>(read);
    return std::string(secret.begin(), secret.end());
}

TEST(SecretServiceStore, WritesReplacesReadsAndRemovesAnEntry) {
    const auto store = make_secret_service_store(kSchema);
    // An empty optional means success, hence ASSERT_FALSE on a write that must work.
    ASSERT_FALSE(store->write(kName, bytes_of("first secret")));
    ASSERT_FALSE(store->write(kName, bytes_of("second secret")));
    ASSERT_FALSE(store->write(kOtherUser, bytes_of("other secret")));
    EXPECT_EQ(read_text(*store, kName), "second secret");
    EXPECT_EQ(read_text(*store, kOtherUser), "other secret");

    EXPECT_FALSE(store->remove(kName));
    // The second removal finds nothing, which shows that the first took the entry away and that
    // the replaced secret left no duplicate.
    const auto again = store->remove(kName);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->failure, CredentialFailure::missing);
    auto read = store->read(kName);
    ASSERT_TRUE(std::holds_alternative<CredentialError>(read));
    EXPECT_EQ(std::get<CredentialError>(read).failure, CredentialFailure::missing);
    // Removing one user's entry must leave the other user's in place.
    EXPECT_EQ(read_text(*store, kOtherUser), "other secret");
}

TEST(SecretServiceStore, FindsAnEntryWrittenByAnEarlierRun) {
    // Two separate stores, each with its own connection, stand for two runs: the secret can reach
    // the second only through the service. The entry stays behind, and a repeated test simply
    // replaces it.
    ASSERT_FALSE(make_secret_service_store(kSchema)->write(kName, bytes_of("kept")));
    EXPECT_EQ(read_text(*make_secret_service_store(kSchema), kName), "kept");
}

// Run without a session bus (see CMakeLists.txt).
TEST(SecretServiceStoreWithoutService, AnswersEveryOperationAsUnavailable) {
    // One store serves all three calls, so the later two answer from the first one's failed
    // attempt.
    const auto store = make_secret_service_store(kSchema);
    const std::string unavailable =
        "error 0: No default store has been set, so cannot search or create entries";
    EXPECT_EQ(read_text(*store, kName), unavailable);
    const auto written = store->write(kName, bytes_of("secret"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->failure, CredentialFailure::unavailable);
    const auto removed = store->remove(kName);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->failure, CredentialFailure::unavailable);
}

}  // namespace
}  // namespace zanto::platform

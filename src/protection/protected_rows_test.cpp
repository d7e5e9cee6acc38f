/*
 * Checks the bulk steps on small row sets: a round trip under one random data key, the two
 * refusals, and the test for content worth protecting. The refusals are compared by their full
 * message, so changing a text in the code breaks these tests.
 */
#include "protection/protected_rows.h"

#include <gtest/gtest.h>

#include "protection/protected_value.h"
#include "protection/random_bytes.h"

namespace zanto::protection {
namespace {

using state::StateWrite;

TEST(ProtectedRows, SealsAndOpensEveryRowUnderItsOwnKeyName) {
    const SecretKey key = std::move(random_data_key()).value();
    std::vector<StateWrite> rows{{"holma_rp_chats", "[1]"}, {"holma_rp_profiles", ""}};
    ASSERT_TRUE(protect_state_rows(key, rows));
    // The empty value must gain the prefix too; left empty, it could not be opened below.
    for (const auto& row : rows) {
        EXPECT_TRUE(row.value.starts_with("zanto-sec:v1:")) << row.key;
    }
    ASSERT_TRUE(unprotect_state_rows(key, rows));
    EXPECT_EQ(rows[0].value, "[1]");
    EXPECT_EQ(rows[1].value, "");
}

// The bare prefix with nothing after it is enough for a refusal, since only the beginning of a
// value is looked at.
TEST(ProtectedRows, RefusesToSealAValueThatLooksSealed) {
    const SecretKey key = std::move(random_data_key()).value();
    std::vector<StateWrite> rows{{"a", "plain"}, {"b", "zanto-sec:v1:"}};
    const auto sealed = protect_state_rows(key, rows);
    ASSERT_FALSE(sealed);
    EXPECT_EQ(sealed.error(),
              "Ein Datenwert ist bereits verschlüsselt, obwohl kein Schutzprofil vorhanden ist.");

    // The first value lacks the final colon and the second differs in case, so both are sealed
    // like ordinary text.
    std::vector<StateWrite> almost{{"a", "zanto-sec:v1"}, {"b", "ZANTO-SEC:V1:x"}};
    EXPECT_TRUE(protect_state_rows(key, almost)) << "only the exact prefix counts";
}

TEST(ProtectedRows, StopsOpeningAtAPlainValue) {
    const SecretKey key = std::move(random_data_key()).value();
    std::vector<StateWrite> rows{{"a", "plain"}};
    const auto opened = unprotect_state_rows(key, rows);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error(), "Ein geschützter Datenwert liegt unverschlüsselt vor.");
}

// One row with content is enough, whatever the others hold. "[] " counts because of its trailing
// space.
TEST(ProtectedRows, CountsOnlyMoreThanEmptyTextsAndCollectionsAsPrivateData) {
    EXPECT_FALSE(has_nonempty_state_value({}));
    EXPECT_FALSE(has_nonempty_state_value({{"a", ""}, {"b", "[]"}, {"c", "{}"}}));
    for (const char* value : {"[ ]", "null", "false", " ", "[] "}) {
        EXPECT_TRUE(has_nonempty_state_value({{"a", "[]"}, {"b", value}})) << value;
    }
}

}  // namespace
}  // namespace zanto::protection

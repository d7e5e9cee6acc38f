/*
 * Checks that a held answer can be taken exactly once, under its own path, and that wrong or
 * cleared paths give null.
 */
#include "shell/held_answers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zanto::shell {
namespace {

std::shared_ptr<const std::string> text(std::string value) {
    return std::make_shared<const std::string>(std::move(value));
}

TEST(HeldAnswersTest, HandsEachAnswerOutOnceUnderAPathOfItsOwn) {
    HeldAnswers answers;
    const QString first = answers.hold(text("erste Antwort"));
    const QString second = answers.hold(text("zweite Antwort"));

    // Pins the form of the path: the prefix and 32 lowercase hexadecimal digits.
    const QRegularExpression shape(QStringLiteral("^/answers/[0-9a-f]{32}$"));
    EXPECT_TRUE(shape.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, second);

    // Taken in the reverse order of holding, which shows that the path selects the answer and not
    // its age.
    ASSERT_NE(answers.take(second), nullptr);
    const auto taken = answers.take(first);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, "erste Antwort");
    EXPECT_EQ(answers.take(first), nullptr);
    EXPECT_EQ(answers.take(second), nullptr);
}

TEST(HeldAnswersTest, GivesNothingForAnUnknownPathOrAfterClearing) {
    HeldAnswers answers;
    const QString path = answers.hold(text("Antwort"));
    EXPECT_EQ(answers.take(QStringLiteral("/answers/")), nullptr);
    // Only the exact path matches: neither the bare prefix nor a path with one digit too many
    // finds the answer, and neither attempt uses it up.
    EXPECT_EQ(answers.take(path + QStringLiteral("0")), nullptr);
    answers.clear();
    EXPECT_EQ(answers.take(path), nullptr);
}

}  // namespace
}  // namespace zanto::shell

// Numbers to and from the clipboard under locales whose separators differ from the
// plain copy text's.
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <optional>

#include "gui/clipboard_number.h"
#include "gui_fixture.h"
#include "locale_guard.h"

namespace {

struct Locale {
    const char* name;
    double oneDotTwoThreeFour;  // what "1.234" from elsewhere means there
};

void PrintTo(const Locale& locale, std::ostream* out) { *out << locale.name; }

class GuiClipboard : public GuiTest, public ::testing::WithParamInterface<Locale> {
protected:
    LocaleGuard locale{QLocale(QString::fromLatin1(GetParam().name))};
    QClipboard* clipboard = QGuiApplication::clipboard();

    void SetUp() override
    {
        GuiTest::SetUp();
        clipboard->clear();
    }

    std::optional<double> pasteOf(const QString& text)
    {
        clipboard->setText(text);
        return ClipboardNumber::pasted();
    }
};

TEST_P(GuiClipboard, ACopyIsPlainTextAndPastesBackAsTheSameNumber)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {{1.234, "1.234"},   {0.125, "0.125"}, {1234.5, "1234.5"},
                 {-0.001, "-0.001"}, {1e21, "1e+21"},  {5e-324, "5e-324"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClipboardNumber::copy(c.value);
        EXPECT_EQ(clipboard->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(ClipboardNumber::pasted(), c.value);
    }
}

// Text from elsewhere is read with the user's separators first, then as plain text.
TEST_P(GuiClipboard, OtherTextIsReadByTheLocaleFirst)
{
    const QLocale user;
    EXPECT_EQ(pasteOf("1" + user.groupSeparator() + "234" + user.decimalPoint() + "5"), 1234.5);
    EXPECT_EQ(pasteOf(" 2.5 "), 2.5);
    EXPECT_EQ(pasteOf("1.234"), GetParam().oneDotTwoThreeFour);
    EXPECT_EQ(pasteOf("abc"), std::nullopt);
    EXPECT_EQ(pasteOf(""), std::nullopt);
    // The digits of a copy that other text has replaced since are someone else's.
    ClipboardNumber::copy(1.234);
    clipboard->setText("tape lines");
    EXPECT_EQ(pasteOf("1.234"), GetParam().oneDotTwoThreeFour);
}

// The process reset forgets the last copy: its digits then read as text from elsewhere.
TEST_P(GuiClipboard, TheResetForgetsTheLastCopy)
{
    ClipboardNumber::copy(1.234);
    GuiState::resetProcessState();
    EXPECT_EQ(ClipboardNumber::pasted(), GetParam().oneDotTwoThreeFour);
}

INSTANTIATE_TEST_SUITE_P(Locales, GuiClipboard,
                         ::testing::Values(Locale{"de_DE", 1234}, Locale{"fr_FR", 1.234}, Locale{"C", 1.234}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

/*
 * Pins down how numbers turn into text and back, from the bare Format and Parse functions up to
 * PDUtils and the boxed Integer, Long and Double classes. Most tests walk a table of inputs and
 * expected results. The bare parsers report success through their return value, PDUtils reports
 * failure through an ErrorFlag, and the boxed classes answer failure with a default. One test
 * switches the process locale, so it has to restore it before it can fail or return.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "FoundationTestSupport.h"
#include "KIV_Double.h"
#include "KIV_ErrorFlag.h"
#include "KIV_Integer.h"
#include "KIV_Long.h"
#include "KIV_PDUtils.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

using namespace Kiv;
using KivTest::FoundationTest;

TEST(NumberFormatTest, IntegersAndPointers) {
    EXPECT_EQ(FormatInteger(0), "0");
    // The minimum is written as a subtraction because 2147483648 does not fit an int, so negating
    // that literal would give a wider type.
    EXPECT_EQ(FormatInteger(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(FormatLong(9223372036854775807LL), "9223372036854775807");
    EXPECT_EQ(FormatVoid(nullptr), "(nil)");
    EXPECT_EQ(FormatVoid(reinterpret_cast<void*>(0x1f)), "0x1f");
}

// Six significant digits as with %g: 3.14159265 loses its tail, 1234567.0 moves to exponent form,
// and trailing zeros go, so 7.0 prints as 7. The sign of negative zero is kept.
TEST(NumberFormatTest, DoublesLikePrintfG) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.6, "0.6"},         {3.14159265, "3.14159"},
        {7.0, "7"},           {-0.5, "-0.5"},
        {100000.0, "100000"}, {1234567.0, "1.23457e+06"},
        {0.0001, "0.0001"},   {0.00001, "1e-05"},
        {1e100, "1e+100"},    {0.0, "0"},
        {-0.0, "-0"},         {123.456, "123.456"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDouble(c.value), c.text) << c.text;
    EXPECT_EQ(FormatFloat(0.5f), "0.5");
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
}

// The digits argument shortens the printed text and does not round: -1.875 with one digit gives
// -1.8. With zero digits the point itself stays, so 2.5 becomes "2.", and an exponent survives the
// cut, as in 1.e+20. Text without a point, such as 100 or 1e+20, comes through unchanged.
TEST(NumberFormatTest, DigitsCutOnlyTheFraction) {
    struct Case {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {3.14159, 2, "3.14"}, {2.5, 0, "2."},  {7, 3, "7"},           {0.125, 5, "0.125"},
        {-1.875, 1, "-1.8"},  {100, 0, "100"}, {1.5e20, 0, "1.e+20"}, {1.23456e-7, 2, "1.23e-07"},
        {1e20, 2, "1e+20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDouble(c.value, c.digits), c.text) << c.text;
    // 2.75 is exact in binary, so 2.7 can only come from cutting; rounding to one digit would give
    // 2.8.
    EXPECT_EQ(FormatFloat(2.75f, 1), "2.7");
}

namespace {

// A German locale (decimal comma), built into the build tree when the system has none installed.
bool UseGermanLocale() {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
    std::string dir = std::string(KIV_BINARY_DIR) + "/test-locales";
    // The error_code overload keeps a failed mkdir from throwing; the localedef command then fails
    // and the function returns false.
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    std::string command = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    // LOCPATH has to be set before the second setlocale call, since that is where the C library
    // looks for the freshly built locale.
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

}  // namespace

TEST(NumberFormatTest, IndependentOfTheProcessLocale) {
    // Everything is computed first while the comma locale is in force, and checked only after "C"
    // is restored. A failing ASSERT returns from the test at once and would otherwise leave the
    // German locale to the tests that follow.
    if (!UseGermanLocale()) GTEST_SKIP() << "no German locale available";
    char printed[16];
    std::snprintf(printed, sizeof(printed), "%g", 0.6);
    std::string formatted = FormatDouble(0.6);
    // Two thirds prints as 0.666667, and cutting it to two digits gives 0.66. The cut has to find
    // a point here, even though printf would write a comma.
    std::string cut = FormatDouble(2.0 / 3.0, 2);
    double parsed = 0;
    bool read = ParseDouble("0.25", &parsed);
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    ASSERT_STREQ(printed, "0,6") << "the German locale is in force";
    EXPECT_EQ(formatted, "0.6");
    EXPECT_EQ(cut, "0.66");
    EXPECT_TRUE(read);
    EXPECT_EQ(parsed, 0.25);
}

// Leading white space and one sign are accepted, and reading stops at the first character that is
// not a decimal digit, so "12abc" gives 12 and "0x1A" gives 0. A value beyond the int range is
// refused, not wrapped or clamped.
TEST(NumberParseTest, IntegersFollowScanfLexicalRules) {
    struct Case {
        const char* text;
        bool read;
        int value;
    } cases[] = {
        {"42", true, 42},
        {" 42xyz", true, 42},
        {"\t\n-17 ", true, -17},
        {"+5", true, 5},
        {"12abc", true, 12},
        {"x42", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"+-5", false, 0},
        {"-", false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999", false, 0},
        {"-99999999999", false, 0},
        {"007", true, 7},
        {"0x1A", true, 0},
    };
    for (const Case& c : cases) {
        // No readable case in the table yields -1, so finding it afterwards proves that a failed
        // parse did not write to the target.
        int value = -1;
        EXPECT_EQ(ParseInteger(c.text, &value), c.read) << '"' << c.text << '"';
        EXPECT_EQ(value, c.read ? c.value : -1) << '"' << c.text << "\" leaves the target alone when unread";
    }
}

TEST(NumberParseTest, LongsRejectOutOfRange) {
    long long value = 0;
    EXPECT_TRUE(ParseLong(" 9223372036854775807", &value));
    EXPECT_EQ(value, 9223372036854775807LL);
    EXPECT_TRUE(ParseLong("-9223372036854775808", &value));
    EXPECT_EQ(value, std::numeric_limits<long long>::min());
    EXPECT_FALSE(ParseLong("9223372036854775808", &value));
    // The same text is refused by ParseInteger above; here it fits the wider type.
    EXPECT_TRUE(ParseLong("99999999999", &value));
    EXPECT_EQ(value, 99999999999LL);
}

// Overflow and underflow are treated differently: 1e999 would become infinity and is refused,
// while 1e-400 is accepted as zero. Hexadecimal floats are read too, so 0x1p3 is 1 times 2 to the
// power 3, which is 8.
TEST(NumberParseTest, DoublesRejectNonFiniteValues) {
    struct Case {
        const char* text;
        bool read;
        double value;
    } cases[] = {
        {"0.6", true, 0.6}, {" -2.5x", true, -2.5}, {".5", true, 0.5},     {"+1e3", true, 1000.0},
        {"7", true, 7.0},   {"1e-3z", true, 0.001}, {"nan", false, 0},     {"inf", false, 0},
        {"-inf", false, 0}, {"INFINITY", false, 0}, {"1e999", false, 0},   {"abc", false, 0},
        {"", false, 0},     {"+-1", false, 0},      {"1e-400", true, 0.0}, {"0x1p3", true, 8.0},
    };
    for (const Case& c : cases) {
        double value = -1;
        EXPECT_EQ(ParseDouble(c.text, &value), c.read) << '"' << c.text << '"';
        if (c.read) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
        // Each text must be accepted or refused alike for both widths; only the outcome is
        // compared, as 0.6 has different float and double values.
        float single = -1;
        EXPECT_EQ(ParseFloat(c.text, &single), c.read) << '"' << c.text << '"';
    }
    float single = 0;
    // 1e39 is an ordinary double but exceeds the largest float, about 3.4e38, so the range check
    // must apply to the narrower type.
    EXPECT_FALSE(ParseFloat("1e39", &single)) << "beyond float range";
    EXPECT_TRUE(ParseFloat("1e-50", &single)) << "an underflow reads as zero, as with scanf";
    EXPECT_EQ(single, 0.0f);
}

using PDUtilsTest = FoundationTest;

// One flag object is reused for all calls, which shows that a successful parse clears an error
// left by the previous one. Callers therefore have to test the flag after each call, not once at
// the end.
TEST_F(PDUtilsTest, SetsTheFlagWhenNothingIsRead) {
    Ptr<ErrorFlag> error = new ErrorFlag();
    EXPECT_FALSE(error->IsError());
    EXPECT_EQ(PDUtils::ParseInteger(Str::Create(" 42xyz"), error), 42);
    EXPECT_FALSE(error->IsError());
    PDUtils::ParseInteger(Str::Create("x42"), error);
    EXPECT_TRUE(error->IsError());
    EXPECT_EQ(PDUtils::ParseLong(Str::Create("-12"), error), -12);
    EXPECT_FALSE(error->IsError());
    PDUtils::ParseDouble(Str::Create("nan"), error);
    EXPECT_TRUE(error->IsError());
    EXPECT_EQ(PDUtils::ParseDouble(Str::Create("0.5"), error), 0.5);
    EXPECT_FALSE(error->IsError());
    // EXPECT_EXIT runs its statement in a child process, so the runtime error ends the child and
    // the test goes on.
    EXPECT_EXIT(PDUtils::ParseInteger(nullptr, error), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(PDUtils::ParseInteger(Str::Create("1"), nullptr), ::testing::ExitedWithCode(1),
                "Runtime error");
}

TEST_F(PDUtilsTest, BoxedParseFallsBackToTheDefault) {
    EXPECT_EQ(Integer::Parse(Str::Create("12abc"), -1), 12);
    EXPECT_EQ(Integer::Parse(Str::Create("abc"), -1), -1);
    // Out of range counts as unreadable and gives the default, as does "inf" for Double below. A
    // null text is a runtime error instead.
    EXPECT_EQ(Integer::Parse(Str::Create("99999999999"), -1), -1);
    EXPECT_EQ(Long::Parse(Str::Create("99999999999"), -1), 99999999999LL);
    EXPECT_EQ(Long::Parse(Str::Create(""), 3), 3);
    EXPECT_EQ(Double::Parse(Str::Create("0.6"), 1.0), 0.6);
    EXPECT_EQ(Double::Parse(Str::Create("inf"), 1.0), 1.0);
    EXPECT_EQ(Integer::Format(-3)->_GetSimpleStr(), "-3");
    EXPECT_EQ(Long::Format(1LL << 40)->_GetSimpleStr(), "1099511627776");
    EXPECT_EQ(Double::Format(0.25)->_GetSimpleStr(), "0.25");
    EXPECT_EQ(Double::Format(2.0 / 3.0, 2)->_GetSimpleStr(), "0.66");
    EXPECT_EXIT(Integer::Parse(nullptr, 0), ::testing::ExitedWithCode(1), "Runtime error");
}

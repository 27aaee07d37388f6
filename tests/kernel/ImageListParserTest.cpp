// Image-list lines: pages, items with atoi-read numbers, and each fault the registration stops at; and
// the size of a composite made of such items.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "KIV_ImageListParser.h"
#include "KIV_PDImageResourceEx.h"

using namespace Kiv;

namespace KivTest {
namespace {

using Fault = ImageListParser::Fault;

// The defaults let a fault case give only its text and fault, since the other fields are compared
// only for lines that parse.
struct LineCase {
    const char* text;
    Fault fault;
    int x = 0, y = 0, width = 0, height = 0;
    const char* name = "";
};

class ImageListLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ImageListLineTest, ItemLineAfterAPage) {
    const LineCase& c = GetParam();
    ImageListParser parser;
    ImageListParser::Line line;
    // The parser remembers that it has seen a page. Without this line each item would stop at
    // ITEM_BEFORE_PAGE and never reach the fault under test.
    ASSERT_EQ(parser.Parse("@640x960_page1.png", &line), Fault::NONE);
    ASSERT_EQ(parser.Parse(c.text, &line), c.fault);
    if (c.fault != Fault::NONE) return;
    EXPECT_FALSE(line.isPage);
    // The name is given as a start and a length, so the string has to be built from both.
    EXPECT_EQ(std::string(line.name, line.nameLength), c.name);
    EXPECT_EQ(line.x, c.x);
    EXPECT_EQ(line.y, c.y);
    EXPECT_EQ(line.width, c.width);
    EXPECT_EQ(line.height, c.height);
}

// Numbers may have leading blanks or a plus sign and end at the first other character, so 64px is
// 64 and w is 0. A fifth number is ignored. Values beyond an int are clamped: 4294967297 would
// wrap to 1 but has to give INT_MAX, and -4294967295 has to stay negative.
INSTANTIATE_TEST_SUITE_P(
    Lines, ImageListLineTest,
    ::testing::Values(
        LineCase{"star@10@20@64@48", Fault::NONE, 10, 20, 64, 48, "star"},
        LineCase{"star@ 10@+20@64px@48@9", Fault::NONE, 10, 20, 64, 48, "star"},
        LineCase{"a b@0@0@1@1", Fault::NONE, 0, 0, 1, 1, "a b"},
        LineCase{"big@0@0@4294967297@99999999999999999999", Fault::NONE, 0, 0, INT_MAX, INT_MAX, "big"},
        LineCase{"star", Fault::MISSING_AT}, LineCase{"star@1@2@3", Fault::MISSING_AT},
        LineCase{"star@-1@0@1@1", Fault::NEGATIVE_X}, LineCase{"star@-4294967295@0@1@1", Fault::NEGATIVE_X},
        LineCase{"star@0@-1@1@1", Fault::NEGATIVE_Y}, LineCase{"star@0@0@0@1", Fault::WIDTH_NOT_POSITIVE},
        LineCase{"star@0@0@w@1", Fault::WIDTH_NOT_POSITIVE},
        LineCase{"star@0@0@1@-5", Fault::HEIGHT_NOT_POSITIVE}));

TEST(ImageListParserTest, ItemBeforeTheFirstPageIsAFaultAndEveryPageLineStartsAPage) {
    ImageListParser parser;
    ImageListParser::Line line;
    EXPECT_EQ(parser.Parse("star@0@0@1@1", &line), Fault::ITEM_BEFORE_PAGE);
    // Only the leading @ marks a page; a later one belongs to the page's name.
    ASSERT_EQ(parser.Parse("@page@2.png", &line), Fault::NONE);
    EXPECT_TRUE(line.isPage);
    EXPECT_EQ(std::string(line.name, line.nameLength), "page@2.png");
    EXPECT_EQ(parser.Parse("star@0@0@1@1", &line), Fault::NONE);
}

// Items may be as large as an int holds; a composite of them that no int can measure is a fault.
TEST(ImageListParserTest, CompositeTooLargeToMeasureIsAFault) {
    Ptr<PDImageResourceEx> composite = new PDImageResourceEx(Str::Create("frame"), Str::Create("frame_a"));
    // This is 715827883. Two such widths make 1431655766, which fits an int, while three make
    // 2147483649, two more than INT_MAX.
    const int third = INT_MAX / 3 + 1;
    Ptr<PDImageResource> side = new PDImageResource(Str::Create("s"), Str::Create("s"), third, 1);
    composite->SetPart(3, side, false);
    composite->SetPart(4, side, false);
    composite->ComputeCompositeSize();
    EXPECT_EQ(composite->GetWidth(), 2 * third);
    composite->SetPart(5, side, false);
    EXPECT_DEATH(composite->ComputeCompositeSize(), "Runtime error");
}

}  // namespace
}  // namespace KivTest

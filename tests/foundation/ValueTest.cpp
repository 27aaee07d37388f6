/*
 * Checks the foundation's small value types against literal results: boxed numbers, points, sizes,
 * rectangles and colours, then the math helpers, the constants with their debug flags and the log
 * line buffer. The tests that create framework objects run on the FoundationTest fixture, while
 * the MathTest cases call static functions on plain numbers and need no fixture. Arguments outside
 * a function's contract end the whole process with exit code 1, so those cases use EXPECT_EXIT,
 * which runs the call in a child process and matches the error text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "FoundationTestSupport.h"
#include "KIV_Boolean.h"
#include "KIV_Color.h"
#include "KIV_Const.h"
#include "KIV_Double.h"
#include "KIV_Integer.h"
#include "KIV_IntegerRect.h"
#include "KIV_LogBuf.h"
#include "KIV_Long.h"
#include "KIV_Math.h"
#include "KIV_Point.h"
#include "KIV_Ptr.h"
#include "KIV_Rect.h"
#include "KIV_Size.h"
#include "KIV_Str.h"
#include "KIV_StringBuilder.h"

using namespace Kiv;
using KivTest::FoundationTest;

using ValueTest = FoundationTest;

TEST_F(ValueTest, BoxedValues) {
    Ptr<Boolean> flag = new Boolean();
    EXPECT_FALSE(flag->Get());
    flag->Set(true);
    EXPECT_TRUE(flag->Get());
    EXPECT_EQ(Ptr<Integer>(new Integer())->Get(), 0);
    // 1 << 50 does not fit in 32 bits, so a Long that narrowed its value on the way in or out
    // would fail here.
    EXPECT_EQ(Ptr<Long>(new Long(1LL << 50))->Get(), 1LL << 50);
    Ptr<Double> number = new Double(0.5);
    number->Set(1.5);
    EXPECT_EQ(number->Get(), 1.5);
}

TEST_F(ValueTest, GeometryEquality) {
    Ptr<Point> p = new Point(1, 2);
    EXPECT_TRUE(p->Equals(p));
    EXPECT_TRUE(p->Equals(new Point(1, 2)));
    // Coordinates are compared exactly, without a tolerance. As a float 2.0000001 would round to
    // 2, so this also needs the coordinates kept as doubles.
    EXPECT_FALSE(p->Equals(new Point(1, 2.0000001)));
    // Null is a legal argument that equals nothing, unlike an object of another class, which ends
    // the process in the cast at the end of this test.
    EXPECT_FALSE(p->Equals(nullptr));
    EXPECT_TRUE(Ptr<Size>(new Size(3, 4))->Equals(new Size(3, 4)));
    EXPECT_TRUE(Size::Zero->Equals(new Size()));
    EXPECT_TRUE(Ptr<Rect>(new Rect(1, 2, 3, 4))->Equals(new Rect(1, 2, 3, 4)));
    // The two differ in the last value alone, so an Equals that stopped after the first three
    // would pass the line above and fail here.
    EXPECT_FALSE(Ptr<Rect>(new Rect(1, 2, 3, 4))->Equals(new Rect(1, 2, 3, 5)));
    EXPECT_TRUE(Ptr<IntegerRect>(new IntegerRect(1, 2, 3, 4))->Equals(new IntegerRect(1, 2, 3, 4)));
    EXPECT_FALSE(Ptr<IntegerRect>(new IntegerRect())->Equals(new IntegerRect(0, 0, 0, 1)));
    EXPECT_EXIT(p->Equals(new Size()), ::testing::ExitedWithCode(1), "Runtime error KIV_ObjectCast.h");
}

TEST_F(ValueTest, RectContainsItsStartEdgesOnly) {
    // The rectangle covers x from 10 up to but not including 15, and y from 20 up to but not
    // including 25. Two rectangles side by side therefore never both claim a point on their shared
    // edge.
    Ptr<Rect> r = new Rect(10, 20, 5, 5);
    EXPECT_TRUE(r->IsPointInside(10, 20));
    EXPECT_TRUE(r->IsPointInside(14.9, 24.9));
    EXPECT_FALSE(r->IsPointInside(15, 22));
    EXPECT_FALSE(r->IsPointInside(12, 25));
    EXPECT_FALSE(r->IsPointInside(9.99, 22));
}

TEST_F(ValueTest, SubRectToFit) {
    struct Case {
        // The outer area w by h, and the aspect ratio aw:ah that the result must have.
        double w, h, aw, ah;
        // Alignment of the result in the space left over: 0 puts it at the start, 1 at the end and
        // 2 in the middle. A 1:1 shape in 200x100 becomes 100x100 and leaves 100 across, so x is
        // 0, 100 or 50.
        int horz, vert;
        double x, y, rw, rh;
    } cases[] = {
        {200, 100, 1, 1, 2, 0, 50, 0, 100, 100},  {200, 100, 1, 1, 0, 0, 0, 0, 100, 100},
        {200, 100, 1, 1, 1, 1, 100, 0, 100, 100}, {100, 200, 2, 1, 0, 2, 0, 75, 100, 50},
        {100, 200, 2, 1, 0, 1, 0, 150, 100, 50},  {100, 50, 2, 1, 2, 2, 0, 0, 100, 50},
    };
    for (const Case& c : cases) {
        Ptr<Rect> r = Rect::CalcSubRectToFit(c.w, c.h, c.aw, c.ah, c.horz, c.vert);
        EXPECT_TRUE(r->Equals(new Rect(c.x, c.y, c.rw, c.rh)))
            << c.w << "x" << c.h << " -> " << r->GetX() << "," << r->GetY() << "," << r->GetWidth() << ","
            << r->GetHeight();
    }
    // Alignments outside 0 to 2 are fatal, in either direction and on either axis.
    EXPECT_EXIT(Rect::CalcSubRectToFit(10, 10, 1, 1, 3, 0), ::testing::ExitedWithCode(1),
                "Runtime error KIV_Rect");
    EXPECT_EXIT(Rect::CalcSubRectToFit(10, 10, 1, 1, 0, -1), ::testing::ExitedWithCode(1),
                "Runtime error KIV_Rect");
}

namespace {

void ExpectChannels(Color* c, int r, int g, int b, int a) {
    EXPECT_EQ(c->GetR(), r);
    EXPECT_EQ(c->GetG(), g);
    EXPECT_EQ(c->GetB(), b);
    EXPECT_EQ(c->GetA(), a);
}

}  // namespace

TEST_F(ValueTest, ColorCreators) {
    // 805270 is 0x0C4996, which splits into the bytes 0x0C = 12, 0x49 = 73 and 0x96 = 150. Without
    // an alpha argument the colour is opaque.
    ExpectChannels(Color::RGB(805270), 12, 73, 150, 255);
    ExpectChannels(Color::RGB(0x0C4996, 7), 12, 73, 150, 7);
    ExpectChannels(Color::RGB(1, 2, 3), 1, 2, 3, 255);
    ExpectChannels(Color::RGB(1, 2, 3, 4), 1, 2, 3, 4);
    // Fractions are scaled by 255 and truncated, not rounded: 0.5 gives 127.5 and so 127, and
    // 0.999 gives 254.7 and so 254.
    ExpectChannels(Color::RGBF(1.0, 0.5, 0.999), 255, 127, 254, 255);
    ExpectChannels(Color::RGBF(0, 0, 0, 0.5), 0, 0, 0, 127);
    ExpectChannels(Color::Grey(9), 9, 9, 9, 255);
    ExpectChannels(Color::Grey(9, 10), 9, 9, 9, 10);
    ExpectChannels(Color::Black, 0, 0, 0, 255);
    ExpectChannels(Color::White, 255, 255, 255, 255);
    ExpectChannels(Color::Transparent, 0, 0, 0, 0);
    EXPECT_TRUE(Color::Black->Equals(new Color(0, 0, 0)));
    // These two differ in alpha alone, so equality has to include it.
    EXPECT_FALSE(Color::Black->Equals(Color::Transparent));
    EXPECT_FALSE(Color::Black->Equals(nullptr));
    // The product is divided by 255, so 255 acts as one and leaves the other factor unchanged;
    // dividing by 256 would give 127. The next line is 10000 / 255 = 39.2, cut to 39.
    EXPECT_EQ(Color::MulValue(255, 128), 128);
    EXPECT_EQ(Color::MulValue(100, 100), 39);
}

TEST_F(ValueTest, ColorBlending) {
    Ptr<Color> a = new Color(0, 100, 255, 255);
    Ptr<Color> b = new Color(255, 0, 0, 0);
    // Without a position the result is the plain average of each channel, alpha included, cut to a
    // whole number: (0 + 255) / 2 = 127. This is not the same as passing 0.5, which below gives 51
    // and 128 where this gives 50 and 127.
    ExpectChannels(Color::Blend(a, b), 127, 50, 127, 127);
    // At both ends the very object passed in comes back, not an equal copy: the check compares
    // pointers.
    EXPECT_EQ(Color::Blend(a, b, 0.0), a.Get());
    EXPECT_EQ(Color::Blend(a, b, 1.0), b.Get());
    // t = 0.5 gives step 127; channels move by step * (c2 - c1) / 255, truncated towards zero.
    ExpectChannels(Color::Blend(a, b, 0.5), 127, 51, 128, 128);
    EXPECT_EXIT(Color::Blend(a, b, 1.01), ::testing::ExitedWithCode(1), "Runtime error KIV_Color.cpp");
    EXPECT_EXIT(Color::Blend(a, b, -0.01), ::testing::ExitedWithCode(1), "Runtime error KIV_Color.cpp");
}

TEST(MathTest, Basics) {
    EXPECT_EQ(MathBase::Abs(-3), 3);
    // The positive counterpart of INT_MIN does not fit in an int, so the value comes back as it
    // is. A caller can't take the result of Abs to be non-negative in this one case.
    EXPECT_EQ(MathBase::Abs(INT_MIN), INT_MIN) << "no overflow on the most negative value";
    EXPECT_EQ(MathBase::Abs(-5LL), 5LL);
    EXPECT_EQ(MathBase::Abs(-0.25), 0.25);
    EXPECT_EQ(MathBase::Min(2, 3), 2);
    EXPECT_EQ(MathBase::Max(2.5, -1.0), 2.5);
    EXPECT_EQ(MathBase::GetBitCount(-1), 32);
    EXPECT_EQ(MathBase::GetBitCount(0b1011), 3);
    // The width is the position of the highest set bit, so 255 needs 8 bits and 256 needs 9. Zero
    // still counts as one bit wide. The last entry is the largest value accepted; the next one up
    // is fatal, as is a negative one.
    struct {
        int value;
        int width;
    } widths[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {255, 8}, {256, 9}, {(1 << 30) - 1, 30}};
    for (auto w : widths)
        EXPECT_EQ(MathBase::GetUnsignedBitWidth(w.value), w.width) << w.value;
    EXPECT_EXIT(MathBase::GetUnsignedBitWidth(1 << 30), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(MathBase::GetUnsignedBitWidth(-1), ::testing::ExitedWithCode(1), "Runtime error");
    // The arguments are x1, y1, x2, y2: the steps are 3 and 4, which gives 5.
    EXPECT_DOUBLE_EQ(MathBase::GetVectorLength(1, 1, 4, 5), 5.0);
    EXPECT_DOUBLE_EQ(MathBase::GetVectorAngle(0, 0, 0, 2), Math::PI / 2);
    // Start coordinate, length, angle: 1 + 2 * cos(PI) = -1, and below 1 + 2 * sin(PI / 2) = 3. PI
    // is itself rounded, hence the tolerance.
    EXPECT_NEAR(MathBase::GetVectorX(1, 2, Math::PI), -1.0, 1e-12);
    EXPECT_NEAR(MathBase::GetVectorY(1, 2, Math::PI / 2), 3.0, 1e-12);
}

TEST(MathTest, RoundNearTakesHalvesAwayFromZeroAndSaturates) {
    // 2147483646.6 and -2147483648.4 reach the int limits by ordinary rounding, while 1e12 and
    // -1e12 are clamped to them. Converting an out-of-range double or a NaN straight to int is
    // undefined in C++, so these have to be handled before the cast.
    struct {
        double x;
        int rounded;
    } cases[] = {{2.5, 3},
                 {-2.5, -3},
                 {2.49, 2},
                 {-2.49, -2},
                 {0.0, 0},
                 {-0.4, 0},
                 {7.0, 7},
                 {2147483646.6, INT_MAX},
                 {1e12, INT_MAX},
                 {-1e12, INT_MIN},
                 {-2147483648.4, INT_MIN},
                 {NAN, 0}};
    for (auto c : cases)
        EXPECT_EQ(Math::RoundNear(c.x), c.rounded) << c.x;
}

TEST_F(ValueTest, ConstantsAndDebugFlags) {
    EXPECT_EQ(Const::RESIZE_ANIMATION_TIME, 0.2);
    EXPECT_EQ(Const::SCENE_ANIMATION_TIME, 0.5);
    EXPECT_EQ(Const::COORD_INFINITE, 1e9);
    Ptr<Array<Str*>> flags = new Array<Str*>();
    Const::GetDebugFlags(flags);
    EXPECT_EQ(flags->GetCount(), 0) << "every flag is off in a normal build";
    Const::DEBUG_DRAW = true;
    Const::TRACE_ACTIVITY = true;
    Const::MEASURE_IMAGES = true;
    Const::GetDebugFlags(flags);
    // Puts the static flags back to their defaults so that they don't leak into later tests. It
    // comes before the ASSERT, which would leave the function on failure with the flags still set.
    Const::_KivInitClass();
    ASSERT_EQ(flags->GetCount(), 3);
    // The list has a fixed order of its own: DEBUG_DRAW was set first but comes last.
    EXPECT_EQ(flags->GetAt(0)->_GetSimpleStr(), "TRACE_ACTIVITY");
    EXPECT_EQ(flags->GetAt(1)->_GetSimpleStr(), "MEASURE_IMAGES");
    EXPECT_EQ(flags->GetAt(2)->_GetSimpleStr(), "DEBUG_DRAW");
    EXPECT_FALSE(Const::DEBUG_DRAW);
}

TEST_F(ValueTest, LogLineFormatsLikeTheFramework) {
    _LogBuf line;
    Ptr<StringBuilder> builder = new StringBuilder();
    builder->Append(Str::Create("sb"));
    // On 64-bit Linux int64_t is long, a different type from the long long before it, so both need
    // an overload. The null text pointers add nothing to the line, whereas a null void pointer is
    // written as (nil).
    line << "n=" << 5 << " " << 1234567890123LL << " " << int64_t{-1} << " " << 0.6 << " " << true << " "
         << Str::Create("s") << " " << builder.Get() << static_cast<const char*>(nullptr)
         << static_cast<Str*>(nullptr) << static_cast<StringBuilder*>(nullptr) << " "
         << static_cast<const void*>(nullptr);
    EXPECT_EQ(line.GetText(), "n=5 1234567890123 -1 0.6 true s sb (nil)");
}

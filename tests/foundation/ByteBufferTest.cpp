/*
 * Checks which size changes of a byte buffer keep, cut or clear its contents, and that a bad
 * index, value or size ends the program with a runtime error.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "FoundationTestSupport.h"
#include "KIV_ByteBuffer.h"
#include "KIV_Ptr.h"

using namespace Kiv;
using KivTest::FoundationTest;

namespace {

ByteBuffer* BufferOf(std::initializer_list<int> bytes) {
    ByteBuffer* buffer = new ByteBuffer(static_cast<int>(bytes.size()));
    int at = 0;
    for (int byte : bytes)
        buffer->SetAt(at++, byte);
    return buffer;
}

}  // namespace

using ByteBufferTest = FoundationTest;
using ByteBufferDeathTest = FoundationTest;

TEST_F(ByteBufferTest, ResizeKeepsThePrefixAndSetSizeDropsTheContents) {
    Ptr<ByteBuffer> buffer = BufferOf({0, 1, 2, 3});
    // 200 lies above the signed byte range, so reading it back shows that bytes are unsigned.
    buffer->SetAt(0, 200);
    buffer->Resize(2);
    ASSERT_EQ(buffer->GetSize(), 2);
    EXPECT_EQ(buffer->GetAt(0), 200);
    EXPECT_EQ(buffer->GetAt(1), 1);

    buffer->Resize(3);
    EXPECT_EQ(buffer->GetAt(1), 1);
    buffer->SetSize(5);
    // Growing from 3 to 5 with SetSize clears even the bytes that would still fit, unlike Resize.
    EXPECT_EQ(buffer->GetAt(0), 0);
    buffer->SetSize(0);
    EXPECT_EQ(buffer->GetData(), nullptr);
}

TEST_F(ByteBufferTest, SetSizeToTheCurrentSizeKeepsTheContents) {
    Ptr<ByteBuffer> buffer = BufferOf({0, 1, 2});
    buffer->SetSize(3);
    EXPECT_EQ(buffer->GetAt(2), 2);
}

TEST_F(ByteBufferDeathTest, RangeErrorsAreAssertions) {
    Ptr<ByteBuffer> buffer = new ByteBuffer(2);
    // Index 2 is one past the end, and 256 is one more than a byte holds.
    EXPECT_DEATH(buffer->GetAt(2), "Runtime error KIV_ByteBuffer.cpp:");
    EXPECT_DEATH(buffer->SetAt(0, 256), "Runtime error KIV_ByteBuffer.cpp:");
    EXPECT_DEATH(buffer->SetSize(-1), "Runtime error KIV_ByteBuffer.cpp:");
}

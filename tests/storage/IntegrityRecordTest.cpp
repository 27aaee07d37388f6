// The integrity record: a sealed file proves it is whole, a file written before records is told apart, and
// every kind of damage to a seal is caught.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KIV_IntegrityRecord.h"

using namespace Kiv;

namespace {

// An int, then a child storage holding one text, 22 bytes in all. The last three bytes are the
// child's end tag, which the damage cases below rely on.
const std::string BODY = ">2\na\n1\n>0\nc\n>5\nt\nx\n>6\n";

std::string Sealed() {
    return IntegrityRecord::Seal(BODY);
}

}  // namespace

TEST(IntegrityRecordTest, ChecksumIsTheStandardCrc32) {
    // The published check value of CRC-32 for these nine digits.
    EXPECT_EQ(IntegrityRecord::Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(IntegrityRecord::Crc32("", 0), 0u);
}

TEST(IntegrityRecordTest, ASealedFileIsWholeAndItsBodyFollowsTheRecord) {
    const std::string sealed = Sealed();
    // Position 0 means that the file starts with this text. The record has the shape of a text
    // entry: tag, key, then a value that begins with crc32 22 for this body.
    EXPECT_EQ(sealed.rfind(">5\n~integrity\ncrc32 " + std::to_string(BODY.size()) + " ", 0), 0u) << sealed;
    // 99 is no valid answer here, so the checks also prove that Check sets start.
    std::size_t start = 99;
    EXPECT_EQ(IntegrityRecord::Check(sealed, &start), IntegrityRecord::Verdict::Whole);
    EXPECT_EQ(sealed.substr(start), BODY);
    EXPECT_EQ(IntegrityRecord::Check(IntegrityRecord::Seal(""), &start), IntegrityRecord::Verdict::Whole);
}

TEST(IntegrityRecordTest, FilesWithoutARecordAreToldApart) {
    // A record cut off after its key still counts as absent, and start 0 makes the whole file the
    // body.
    for (const std::string& old :
         {BODY, std::string(), std::string(">5\n~integrity"), std::string(">5\nk\nv\n")}) {
        std::size_t start = 99;
        EXPECT_EQ(IntegrityRecord::Check(old, &start), IntegrityRecord::Verdict::Absent) << old;
        EXPECT_EQ(start, 0u);
    }
}

TEST(IntegrityRecordTest, DamageToASealIsCaught) {
    const std::string sealed = Sealed();
    const std::string length = "crc32 " + std::to_string(BODY.size()) + " ";
    const std::string longer = "crc32 " + std::to_string(BODY.size() + 1) + " ";
    std::string flipped = sealed;
    // Turns the > of the last end tag into a question mark. The length still fits, so only the
    // checksum can tell.
    flipped[sealed.size() - 3] ^= 0x01;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut by one byte", sealed.substr(0, sealed.size() - 1)},
        {"cut after a whole entry", sealed.substr(0, sealed.size() - 3)},
        {"a byte appended", sealed + "\n"},
        {"one bit flipped in the body", flipped},
        {"the record's key damaged", sealed.substr(0, 4) + "I" + sealed.substr(5)},
        {"the record's value word damaged",
         sealed.substr(0, sealed.find("crc32")) + "crc33" + sealed.substr(sealed.find("crc32") + 5)},
        {"the length changed",
         sealed.substr(0, sealed.find(length)) + longer + sealed.substr(sealed.find(length) + length.size())},
    };
    // A damaged key or value word must give Broken and not Absent, or the file would pass for one
    // without a record.
    for (const auto& c : cases) {
        std::size_t start = 99;
        EXPECT_EQ(IntegrityRecord::Check(c.bytes, &start), IntegrityRecord::Verdict::Broken) << c.what;
        EXPECT_EQ(start, 0u) << c.what;
    }
}

/*
 * Checks a storage that scrambles values before it hands them to an inner MemoryStorage, which
 * keeps them in scrambled form. The tests write through the wrapper and then read on both sides:
 * through the wrapper to see the value come back, and through the inner storage to see what was
 * really kept. A checksum of the key name and the scrambler key drives the scrambling, so both
 * must be the same for reading as for writing. Ints, longs and bools are mixed with the checksum
 * by XOR, texts are shifted byte by byte, and doubles are turned into texts first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "KIV_EncryptedStorage.h"
#include "KIV_MemoryStorage.h"
#include "KIV_SettingsScrambling.h"
#include "StorageTestSupport.h"

using namespace Kiv;

namespace {

Str* K(const std::string& key) {
    return Str::Create(key);
}

// The key names the game stores under, plus the boundary cases of the checksum.
const std::vector<std::string> KEY_NAMES = {"k",    "soundVolume",        "curGame",           "0",    "29",
                                            "LULA", std::string(40, 'z'), "\xC3\xA9t\xC3\xA9", "~\x7F"};

// Bytes 32 ... 127 stay within that range; every other byte is kept as it is.
void ExpectShiftedWithinThePrintableRange(const std::string& text, const std::string& stored) {
    // A failed ASSERT leaves only this helper and not the calling test. It is needed here because
    // the loop indexes stored by the length of text.
    ASSERT_EQ(stored.size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Read as unsigned, so that a byte such as 0xC3 counts as 195 and not as a negative
        // number.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const unsigned char s = static_cast<unsigned char>(stored[i]);
        if (c < 32 || c > 127) {
            EXPECT_EQ(s, c);
        } else {
            EXPECT_TRUE(s >= 32 && s <= 127);
        }
    }
}

class EncryptedStorageTest : public ::testing::Test {
protected:
    // Must stay above storage: members are initialized in the order of their declaration, and
    // storage wraps this object. Each test gets a new pair.
    Ptr<MemoryStorage> plain = new MemoryStorage();
    Ptr<EncryptedStorage> storage = new EncryptedStorage(plain, SettingsScrambling::KEY);
};

}  // namespace

TEST_F(EncryptedStorageTest, CalcSumFollowsTheChecksumRule) {
    const std::string name = "soundVolume";
    std::uint32_t expected = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The name has 11 letters, so the mask index wraps: letters 7 to 10 use entries 0 to 3
        // again. The sum is unsigned because its overflow must wrap around, which a signed int
        // doesn't guarantee.
        expected = ((expected + static_cast<std::uint32_t>(SettingsScrambling::MASK[i % 7])) ^
                    static_cast<unsigned char>(name[i])) ^
                   static_cast<std::uint32_t>(SettingsScrambling::KEY);
    }
    // Clearing the top bit keeps the sum between 0 and INT_MAX, so the cast can't give a negative
    // number.
    EXPECT_EQ(storage->CalcSum(K(name)), static_cast<int>(expected & 0x7FFFFFFF));
    // The scrambler key enters once per character, so an empty name never meets it and the sum
    // stays 0.
    EXPECT_EQ(storage->CalcSum(K("")), 0);
    for (const std::string& key : KEY_NAMES)
        EXPECT_GE(storage->CalcSum(K(key)), 0) << key;
    Ptr<EncryptedStorage> otherKey = new EncryptedStorage(plain, 12345);
    EXPECT_NE(otherKey->CalcSum(K(name)), storage->CalcSum(K(name)));
}

// XOR with the same checksum undoes itself, so even INT_MIN and LLONG_MIN come back. As the
// checksum isn't negative, it leaves the sign alone and changes at most the low 31 bits; 0 is
// stored as the checksum itself. The longs go under the same key as the ints and replace them.
TEST_F(EncryptedStorageTest, IntsAndLongsRoundTripAndAreStoredMixed) {
    const std::vector<int> ints = {0, 1, -1, 42, -5, INT_MAX, INT_MIN};
    const std::vector<long long> longs = {0, -1, 1LL << 40, LLONG_MIN, LLONG_MAX};
    for (const std::string& name : KEY_NAMES) {
        Str* key = K(name);
        const int sum = storage->CalcSum(key);
        for (int v : ints) {
            storage->SetInt(key, v);
            EXPECT_EQ(storage->GetInt(key, 0), v);
            EXPECT_EQ(plain->GetInt(key, 0), v ^ sum);
        }
        for (long long v : longs) {
            storage->SetLong(key, v);
            EXPECT_EQ(storage->GetLong(key, 0), v);
            EXPECT_EQ(plain->GetLong(key, 0), v ^ static_cast<long long>(sum));
        }
    }
}

TEST_F(EncryptedStorageTest, BoolsRoundTripAndFlipWithAnOddChecksum) {
    for (const std::string& name : KEY_NAMES) {
        Str* key = K(name);
        // Only the lowest bit of the checksum can reach a bool. For the name k the checksum is
        // 937012961, which is odd, so true is stored as false.
        const bool odd = (storage->CalcSum(key) & 1) != 0;
        for (bool v : {false, true}) {
            storage->SetBool(key, v);
            // With the opposite value as default, a missing entry can't pass for a stored one.
            EXPECT_EQ(storage->GetBool(key, !v), v);
            EXPECT_EQ(plain->GetBool(key, false), v != odd);
        }
    }
}

// A default comes back as it was given, without being unscrambled: 9 stays 9 and null stays null.
// The int under n isn't converted for getters of another type.
TEST_F(EncryptedStorageTest, MissingOrOtherTypedEntriesGiveTheDefault) {
    EXPECT_TRUE(storage->GetBool(K("absent"), true));
    EXPECT_EQ(storage->GetInt(K("absent"), 9), 9);
    EXPECT_EQ(storage->GetLong(K("absent"), -9), -9);
    EXPECT_EQ(storage->GetDouble(K("absent"), 9.5), 9.5);
    EXPECT_EQ(storage->GetStr(K("absent"), nullptr), nullptr);
    plain->SetInt(K("n"), 3);
    EXPECT_EQ(storage->GetStr(K("n"), Str::Empty), Str::Empty);
    EXPECT_EQ(storage->GetDouble(K("n"), 1.0), 1.0);
    EXPECT_FALSE(storage->GetBool(K("n"), false));
}

TEST_F(EncryptedStorageTest, EveryByteValueRoundTripsUnderEveryKey) {
    std::string allBytes;
    for (int c = 0; c < 256; ++c) {
        // SetStr refuses these two, which leaves 254 byte values, the zero byte among them.
        if (c != '\n' && c != '\r') allBytes.push_back(static_cast<char>(c));
    }
    const std::vector<std::string> texts = {"", "a", "\x7F", " ", allBytes, allBytes + allBytes + allBytes};
    // All scramblers write to the same entries of plain, so each text is read back before the next
    // one replaces it.
    for (int scramblerKey : {SettingsScrambling::KEY, 0, -1, INT_MIN, INT_MAX}) {
        Ptr<EncryptedStorage> scrambled = new EncryptedStorage(plain, scramblerKey);
        for (const std::string& name : KEY_NAMES) {
            for (const std::string& text : texts) {
                ASSERT_TRUE(scrambled->SetStr(K(name), K(text)));
                EXPECT_EQ(scrambled->GetStr(K(name), nullptr)->GetString(), text)
                    << name << " " << scramblerKey;
                ExpectShiftedWithinThePrintableRange(text, plain->GetStr(K(name), nullptr)->GetString());
            }
        }
    }
}

// Pins the settings-file encoding: the expected values were worked out apart from this code, from the
// checksum and shift rules and the program's constants. A changed rule or constant would make every
// existing settings file unreadable.
TEST_F(EncryptedStorageTest, StoredFormIsStable) {
    EXPECT_EQ(storage->CalcSum(K("soundVolume")), 1537951219);
    EXPECT_EQ(storage->CalcSum(K("k")), 937012961);
    storage->SetInt(K("k"), 5);
    // The checksum ends in the bits 001 and 5 is 101, so the stored number is 937012964.
    EXPECT_EQ(plain->GetInt(K("k"), 0), 5 ^ 937012961);
    // 0x7F is the upper end of the shifted range and becomes q, while the two bytes above 127 stay
    // as they are.
    storage->SetStr(K("soundVolume"), K("Player 1 ~\x7F\xC3\xA9 end"));
    EXPECT_EQ(plain->GetStr(K("soundVolume"), nullptr)->GetString(), "Bc]fmcm'~*q\xC3\xA9ydxo");
    // The shift changes with the position: Q and R are neighbours, yet both are stored as a colon.
    storage->SetStr(K("curGame"), K("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(plain->GetStr(K("curGame"), nullptr)->GetString(), "qw}k+}r %4{>'-,<::FB/O@Y8m");
    // The number becomes the three characters 0.6, which are shifted like any text and replace the
    // int under k.
    EXPECT_TRUE(storage->SetDouble(K("k"), 0.6));
    EXPECT_EQ(plain->GetStr(K("k"), nullptr)->GetString(), "kn}");
}

TEST_F(EncryptedStorageTest, TextsAreShiftedAndTheKeyNameEntersTheShift) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    storage->SetStr(K("first"), K(text));
    Str* stored = plain->GetStr(K("first"), nullptr);
    EXPECT_NE(stored->GetString(), text);
    // Puts the scrambled text under another name without scrambling it anew, so the read below
    // shifts it back by the wrong checksum.
    plain->SetStr(K("second"), stored);
    EXPECT_NE(storage->GetStr(K("second"), nullptr)->GetString(), text);
}

TEST_F(EncryptedStorageTest, TextsWithLineBreaksAreRefusedAndTheOldValueKept) {
    EXPECT_TRUE(storage->SetStr(K("t"), K("kept")));
    EXPECT_FALSE(storage->SetStr(K("t"), K("line\nbreak")));
    EXPECT_FALSE(storage->SetStr(K("t"), K("\r")));
    EXPECT_EQ(storage->GetStr(K("t"), nullptr)->GetString(), "kept");
}

TEST_F(EncryptedStorageTest, DoublesBecomeScrambledTexts) {
    EXPECT_TRUE(storage->SetDouble(K("d"), 0.5));
    EXPECT_TRUE(plain->ContainsStr(K("d")));
    // The inner entry is a text, so ContainsDouble denies it although GetDouble can read it.
    EXPECT_FALSE(storage->ContainsDouble(K("d")));
    EXPECT_EQ(storage->GetDouble(K("d"), 9), 0.5);
    // The text keeps six significant digits, so the last digit is rounded away.
    EXPECT_TRUE(storage->SetDouble(K("d"), 1234567.0));
    EXPECT_EQ(storage->GetDouble(K("d"), 0), 1234570.0);
    EXPECT_FALSE(storage->SetDouble(K("d"), 1.0 / 0.0));
    EXPECT_EQ(storage->GetDouble(K("d"), 0), 1234570.0);
}

TEST_F(EncryptedStorageTest, DamagedNumberTextGivesTheDefault) {
    // This text unscrambles correctly; it is the reading as a number that fails.
    storage->SetStr(K("d"), K("not a number"));
    EXPECT_EQ(storage->GetDouble(K("d"), 0.75), 0.75);
}

TEST_F(EncryptedStorageTest, ChildrenAreWrappedAgainOverTheSameInnerChild) {
    Ptr<Storage> created = storage->CreateChildStorage(K("c"));
    ASSERT_NE(created.Get(), nullptr);
    created->SetInt(K("n"), 77);
    Ptr<Storage> first = storage->GetChildStorage(K("c"));
    Ptr<Storage> second = storage->GetChildStorage(K("c"));
    ASSERT_NE(first.Get(), nullptr);
    // Both wrappers are still held here, so different addresses prove two objects. What one writes
    // the other sees, because the values live in the one inner child.
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first->GetInt(K("n"), 0), 77);
    second->SetStr(K("t"), K("shared"));
    EXPECT_EQ(first->GetStr(K("t"), nullptr)->GetString(), "shared");
    EXPECT_NE(plain->GetChildStorage(K("c"))->GetInt(K("n"), 0), 77);
    EXPECT_EQ(storage->GetChildStorage(K("absent")), nullptr);
}

TEST_F(EncryptedStorageTest, ForwardedOperations) {
    storage->SetInt(K("a"), 1);
    storage->SetStr(K("b"), K("x"));
    storage->CreateChildStorage(K("c"));
    EXPECT_TRUE(storage->ContainsInt(K("a")));
    EXPECT_TRUE(storage->ContainsStr(K("b")));
    EXPECT_TRUE(storage->ContainsStorage(K("c")));
    EXPECT_FALSE(storage->ContainsBool(K("a")));
    EXPECT_FALSE(storage->ContainsLong(K("a")));
    EXPECT_TRUE(storage->Remove(K("a")));
    // Key names are passed on unchanged, so plain knows the entry by the same name.
    EXPECT_FALSE(plain->ContainsInt(K("a")));
    storage->Clear();
    EXPECT_FALSE(plain->ContainsStr(K("b")));
}

TEST_F(EncryptedStorageTest, ScrambledTreeSurvivesTheSettingsFile) {
    storage->SetStr(K("name"), K("Player \xC3\xA9 ~"));
    storage->SetDouble(K("volume"), 0.6);
    storage->CreateChildStorage(K("packs"))->SetInt(K("LULA"), 12);
    Ptr<StorageTest::LineCollector> out = new StorageTest::LineCollector();
    // The inner storage is saved, so the lines carry scrambled values. Shifted bytes stay at 32 or
    // above, so scrambling can't put a line break into a text.
    ASSERT_TRUE(plain->Save(out));
    Ptr<MemoryStorage> reloaded = new MemoryStorage();
    Ptr<StorageTest::LineSource> in = new StorageTest::LineSource(out->lines);
    ASSERT_TRUE(reloaded->Load(in));
    Ptr<EncryptedStorage> reopened = new EncryptedStorage(reloaded, SettingsScrambling::KEY);
    EXPECT_EQ(reopened->GetStr(K("name"), nullptr)->GetString(), "Player \xC3\xA9 ~");
    EXPECT_EQ(reopened->GetDouble(K("volume"), 0), 0.6);
    EXPECT_EQ(reopened->GetChildStorage(K("packs"))->GetInt(K("LULA"), 0), 12);
}

TEST(EncryptedStorageDeathTest, NullKeyOrInnerIsAnAssertion) {
    Ptr<EncryptedStorage> storage = new EncryptedStorage(new MemoryStorage(), SettingsScrambling::KEY);
    EXPECT_DEATH(storage->SetInt(nullptr, 1), "Runtime error KIV_EncryptedStorage.cpp:");
    // NaN alone would be refused with false; the assertion shows that the key is checked first.
    EXPECT_DEATH(storage->SetDouble(nullptr, std::nan("")), "Runtime error KIV_EncryptedStorage.cpp:");
    // Wrapping null is accepted at construction and stops the program only at the first use, in
    // the smart pointer.
    Ptr<EncryptedStorage> noInner = new EncryptedStorage(nullptr, SettingsScrambling::KEY);
    EXPECT_DEATH(noInner->GetInt(K("k"), 0), "Runtime error KIV_Ptr.h:");
}

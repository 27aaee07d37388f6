/*
 * Scrambles values on their way into an inner storage and reverses that on the way out. Numbers
 * and bools are XORed with CalcSum() of their key name, which is its own inverse, so getter and
 * setter apply the same operation; texts go through Shift(), and doubles take the text path.
 * Getters first ask whether the key exists, so a default comes back as given instead of being
 * unscrambled. Changing a key name, the storage key or the mask table makes values already stored
 * unreadable.
 */
#include "KIV_EncryptedStorage.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "KIV_SettingsScrambling.h"

namespace Kiv {

namespace {

constexpr int FIRST_PRINTABLE = 32;
constexpr int LAST_PRINTABLE = 127;
// Both ends are included, giving 96 values for the shift to wrap around in.
constexpr int PRINTABLE_COUNT = LAST_PRINTABLE - FIRST_PRINTABLE + 1;

bool IsShifted(unsigned char c) {
    return c >= FIRST_PRINTABLE && c <= LAST_PRINTABLE;
}

}  // namespace

Array<int>*& EncryptedStorage::_mask() {
    static Array<int>* mask = nullptr;
    return mask;
}

EncryptedStorage::EncryptedStorage(Storage* inner, int key) : inner(inner), key(key) {
    Array<int>* fresh = new Array<int>();
    for (int value : SettingsScrambling::MASK)
        fresh->Add(value);
    // _mask() holds a plain pointer, so its reference is counted by hand. The old table is
    // released only once the new one is in place.
    fresh->AddRef();
    Array<int>* old = _mask();
    _mask() = fresh;
    if (old != nullptr) old->Release();
}

int EncryptedStorage::CalcSum(Str* name) {
    KIV_ASSERT(name != nullptr);
    Array<int>* mask = _mask();
    const std::string& text = name->GetString();
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the unsigned cast, bytes above 127 would be sign-extended where char is signed,
        // and the sum would differ between platforms.
        const std::uint32_t byte = static_cast<unsigned char>(text[i]);
        sum = ((sum + static_cast<std::uint32_t>(mask->GetAt(static_cast<int>(i % 7)))) ^ byte) ^
              static_cast<std::uint32_t>(key);
    }
    // Clearing the top bit keeps the sum non-negative, so widening it for GetLong() and SetLong()
    // does not extend a sign; only the low 31 bits of a long are mixed.
    return static_cast<int>(sum & 0x7FFFFFFFu);
}

// Both directions walk the same shift sequence; unscrambling adds the complement of each shift, so the
// sum never goes negative.
Str* EncryptedStorage::Shift(Str* text, Str* name, Direction direction) {
    Array<int>* mask = _mask();
    std::string bytes = text->GetString();
    unsigned shift = static_cast<unsigned>(CalcSum(name)) % SettingsScrambling::SUM_MODULUS;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // A shifted byte stays within 32 to 127, so unscrambling picks out exactly the same bytes.
        if (IsShifted(c)) {
            const unsigned m = static_cast<unsigned>(mask->GetAt(static_cast<int>(i % 7))) %
                               SettingsScrambling::MASK_MODULUS;
            const unsigned forward = (i + shift + m) % PRINTABLE_COUNT;
            // If i + shift + m is 100, forward is 4 and 'A' (65) becomes 'E' (69). Unscrambling
            // adds 92: (37 + 92) % 96 is 33, which is 'A' again.
            const unsigned offset = direction == Direction::SCRAMBLE ? forward : PRINTABLE_COUNT - forward;
            bytes[i] = static_cast<char>((c - FIRST_PRINTABLE + offset) % PRINTABLE_COUNT + FIRST_PRINTABLE);
        }
        // Advances for unshifted bytes too and never depends on the text, so both directions see
        // the same sequence.
        shift ^= static_cast<unsigned>(i);
    }
    return Str::Create(std::move(bytes));
}

bool EncryptedStorage::GetBool(Str* key, bool defaultValue) {
    if (!inner->ContainsBool(key)) return defaultValue;
    const bool stored = inner->GetBool(key, false);
    // An odd sum means that the bool was stored inverted.
    return (CalcSum(key) & 1) != 0 ? !stored : stored;
}

int EncryptedStorage::GetInt(Str* key, int defaultValue) {
    if (!inner->ContainsInt(key)) return defaultValue;
    // With a sum of 12, the value 5 is stored as 9, and 9 ^ 12 gives 5 back.
    return inner->GetInt(key, 0) ^ CalcSum(key);
}

long long EncryptedStorage::GetLong(Str* key, long long defaultValue) {
    if (!inner->ContainsLong(key)) return defaultValue;
    return inner->GetLong(key, 0) ^ static_cast<long long>(CalcSum(key));
}

double EncryptedStorage::GetDouble(Str* key, double defaultValue) {
    // Asks for a text because SetDouble() stores one.
    if (!inner->ContainsStr(key)) return defaultValue;
    double value = 0.0;
    return ParseDouble(GetStr(key, Str::Empty)->GetChars(), &value) ? value : defaultValue;
}

Str* EncryptedStorage::GetStr(Str* key, Str* defaultValue) {
    if (!inner->ContainsStr(key)) return defaultValue;
    return Shift(inner->GetStr(key, Str::Empty), key, Direction::UNSCRAMBLE);
}

void EncryptedStorage::SetBool(Str* key, bool value) {
    // Comparing two bools with != is their XOR, matching the inversion in GetBool().
    inner->SetBool(key, value != ((CalcSum(key) & 1) != 0));
}

void EncryptedStorage::SetInt(Str* key, int value) {
    inner->SetInt(key, value ^ CalcSum(key));
}

void EncryptedStorage::SetLong(Str* key, long long value) {
    inner->SetLong(key, value ^ static_cast<long long>(CalcSum(key)));
}

// Stored as a scrambled text; a non-finite value is refused like in the plain storage.
bool EncryptedStorage::SetDouble(Str* key, double value) {
    KIV_ASSERT(key != nullptr);
    if (!std::isfinite(value)) return false;
    return SetStr(key, Str::Create(FormatDouble(value)));
}

// Line breaks are control bytes, which scrambling keeps, so the inner storage refuses what it would refuse.
bool EncryptedStorage::SetStr(Str* key, Str* value) {
    KIV_ASSERT(value != nullptr);
    return inner->SetStr(key, Shift(value, key, Direction::SCRAMBLE));
}

Storage* EncryptedStorage::GetChildStorage(Str* key) {
    Storage* child = inner->GetChildStorage(key);
    // The parameter hides the member: key names the child, this->key is the number that the
    // child's values are scrambled with.
    return child != nullptr ? new EncryptedStorage(child, this->key) : nullptr;
}

Storage* EncryptedStorage::CreateChildStorage(Str* key) {
    Storage* child = inner->CreateChildStorage(key);
    KIV_ASSERT(child != nullptr);
    return new EncryptedStorage(child, this->key);
}

}  // namespace Kiv

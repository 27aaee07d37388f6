// The constants of the settings-file scrambler: the key the kernel builds its EncryptedStorage with, the
// seven table values mixed into every checksum and text, and the two moduli of the text shift. Writing and
// reading must agree on every one of them, so they exist only here.
#pragma once

#include <array>
#include <cstdint>

namespace Kiv {

struct SettingsScrambling {
    static constexpr int KEY = 0x2C5E91A7;
    // Non-negative 32-bit values, in this order.
    static constexpr std::array<int, 7> MASK = {0x1B873F2D, 0x5A0C6E91, 0x0D4F7B36, 0x6E21C8A4,
                                                0x33B9057F, 0x47E6D20B, 0x12A85CE3};
    // The checksum of a key name is reduced modulo SUM_MODULUS for the starting text shift.
    static constexpr unsigned SUM_MODULUS = 89;
    // Each table value is reduced modulo MASK_MODULUS (a power of two) for the per-byte shift.
    static constexpr unsigned MASK_MODULUS = 32;
};

}  // namespace Kiv

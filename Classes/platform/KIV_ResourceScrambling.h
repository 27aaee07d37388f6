// The scrambling of shipped image and image-list files: the runtime undoes it right after reading a file,
// the resource tool applies it as its last step. Both include this header, so the constants cannot drift.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Kiv {

struct ResourceScrambling {
    static constexpr std::uint8_t ADDEND = 0x5B;  // k
    static constexpr std::uint8_t STEP_A = 37;    // growth of counter a after every byte
    static constexpr std::uint8_t STEP_B = 101;   // growth of counter b after every byte

    // True for names ending in ".png", ".jpg" or ".imglist" (case matters); four characters or fewer never.
    static bool IsScrambledName(std::string_view name) {
        if (name.size() <= 4) return false;
        return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".imglist");
    }

    // Turns stored bytes back into the plain file; `size` is the whole file's length.
    static void Unscramble(std::uint8_t* data, std::size_t size) {
        const std::uint8_t lo = static_cast<std::uint8_t>(size % 256);
        const std::uint8_t hi = static_cast<std::uint8_t>((size / 256) % 256);
        std::uint8_t a = 0;
        std::uint8_t b = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint8_t mixed =
                static_cast<std::uint8_t>(lo + a) ^ static_cast<std::uint8_t>(data[i] + ADDEND);
            data[i] = static_cast<std::uint8_t>(hi + b + mixed);
            a = static_cast<std::uint8_t>(a + STEP_A);
            b = static_cast<std::uint8_t>(b + STEP_B);
        }
    }

    // The inverse of Unscramble, for the tool that prepares the files.
    static void Scramble(std::uint8_t* data, std::size_t size) {
        const std::uint8_t lo = static_cast<std::uint8_t>(size % 256);
        const std::uint8_t hi = static_cast<std::uint8_t>((size / 256) % 256);
        std::uint8_t a = 0;
        std::uint8_t b = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint8_t mixed = static_cast<std::uint8_t>(data[i] - hi - b);
            data[i] = static_cast<std::uint8_t>((mixed ^ static_cast<std::uint8_t>(lo + a)) - ADDEND);
            a = static_cast<std::uint8_t>(a + STEP_A);
            b = static_cast<std::uint8_t>(b + STEP_B);
        }
    }
};

}  // namespace Kiv

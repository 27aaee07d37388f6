// The 14 short sound effects, each synthesised from a fixed seed: clicks, liquid plops and splashes,
// the pouring intro, stars, jingles and notification blips. Used by the sound tool.
#pragma once

#include <string>
#include <vector>

namespace Tintwell::Sound {

struct Effect {
    std::string name;  // file name without ".ogg"
    std::vector<double> (*make)();
};

const std::vector<Effect>& Effects();

}  // namespace Tintwell::Sound

// Writes the generated preload table (Preload_uni.h / Preload_uni.cpp) from the manifest: for each load
// class, one row per picture variant made for it. Used by the image tool's "preload" step.
#pragma once

#include <string>

namespace Tintwell::Art {

bool WritePreloadTable(const std::string& dir);

}  // namespace Tintwell::Art

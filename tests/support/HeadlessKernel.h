// The kernel launched in the headless host for the screenshot tests and the benchmarks: the build's shipped
// resources, a scratch data folder per process, and the screen's one window emptied for a caller's layers.
// Free of GoogleTest so that the benchmarks use it too.
#pragma once

#include <filesystem>
#include <string>

#include "HeadlessHost.h"
#include "HostOptions.h"
#include "KIV_Window.h"

namespace KivTest {

// <build>/assets, the resource folder the build assembles.
std::filesystem::path ShippedAssets();

// <tmp>/<prefix>-<process id>, empty: the process id keeps the runs of other checkouts on the machine apart.
std::filesystem::path FreshDataFolder(const std::string& prefix);

// A headless launch at width x height in English, on the given resource and data folders.
Tintwell::HostOptions HeadlessOptions(int width, int height, const std::filesystem::path& assets,
                                      const std::filesystem::path& data);

// The kernel started in host, with Random::Shared() seeded with LAUNCH_SEED; false when the launch failed.
inline constexpr int LAUNCH_SEED = 1;
bool LaunchKernel(Tintwell::HeadlessHost& host, const Tintwell::HostOptions& options);

// The screen's one window, the application's, with its layers taken away.
Kiv::Window* EmptiedWindow();

}  // namespace KivTest

// The tintwell program: parses the command line, then runs the windowed host or a headless script with the
// application that vorra::CreateAppDelegate() makes.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "HostOptions.h"
#include "WindowHost.h"

namespace {

void OnSignal(int) {
    tintwell::WindowHost::RequestTerminate();
}

int RunHeadless(const tintwell::HostOptions& options) {
    std::ifstream file(options.script);
    if (!file) {
        std::fprintf(stderr, "tintwell: cannot read the script %s\n", options.script.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    tintwell::HeadlessHost host;
    if (!host.Launch(options, vorra::CreateAppDelegate())) return 1;
    std::string error;
    const bool ok = host.RunScript(text.str(), &error);
    host.Quit();
    if (!ok) {
        std::fprintf(stderr, "tintwell: %s: %s\n", options.script.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    tintwell::HostOptions options;
    std::string error;
    if (!tintwell::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
        std::fprintf(stderr, "tintwell: %s\nTry 'tintwell --help'.\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(tintwell::HostUsage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(tintwell::HostVersion().c_str(), stdout);
        return 0;
    }
    if (options.headless) {
        if (options.script.empty()) {
            std::fprintf(stderr, "tintwell: --headless needs --script FILE\n");
            return 2;
        }
        return RunHeadless(options);
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    tintwell::WindowHost host;
    return host.Run(options, vorra::CreateAppDelegate());
}

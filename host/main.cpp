// The tintwell program: parses the command line, then runs the windowed host or a headless script with the
// application that vorra::CreateAppDelegate() makes.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "HeadlessScript.h"
#include "HostOptions.h"
#include "WindowHost.h"

namespace {

constexpr std::uintmax_t MAX_SCRIPT_BYTES = 1 << 20;

// The signal number is ignored, so SIGINT and SIGTERM both become the same request to end.
void OnSignal(int) {
    Tintwell::HostCore::RequestTerminate();
}

// The empty braces zero sa_flags; without SA_RESTART a blocking system call can return early with
// EINTR when a signal arrives.
void CatchTerminateSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// The whole script file: a regular file of reasonable size.
bool ReadScript(const std::string& path, std::string* text, std::string* error) {
    std::error_code e;
    if (!std::filesystem::is_regular_file(path, e)) {
        *error = "cannot read the script " + path;
        return false;
    }
    // The limit is inclusive: 1048576 bytes are still read, one more is refused.
    if (std::filesystem::file_size(path, e) > MAX_SCRIPT_BYTES || e) {
        *error = "the script " + path + " is larger than " + std::to_string(MAX_SCRIPT_BYTES) + " bytes";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    // An empty file sets the fail bit of content, not of file, so it passes the check below as
    // empty text.
    content << file.rdbuf();
    if (!file) {
        *error = "cannot read the script " + path;
        return false;
    }
    *text = content.str();
    return true;
}

// The script is read and checked whole before the application starts, so a bad line changes nothing.
int RunHeadless(const Tintwell::HostOptions& options) {
    std::string text, error;
    std::vector<Tintwell::ScriptStep> steps;
    // Parse runs only after a successful read, and whichever of the two fails has filled error.
    if (!ReadScript(options.script, &text, &error) ||
        !Tintwell::HeadlessScript::Parse(text, &steps, &error)) {
        std::fprintf(stderr, "tintwell: %s: %s\n", options.script.c_str(), error.c_str());
        return 1;
    }
    Tintwell::HeadlessHost host;
    if (!host.Launch(options, vorra::CreateAppDelegate())) return 1;
    const bool ok = host.RunSteps(steps, &error);
    // Quit comes before the result is looked at, so a launched application is also ended after a
    // failed step.
    host.Quit();
    if (!ok) {
        std::fprintf(stderr, "tintwell: %s: %s\n", options.script.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Tintwell::HostOptions options;
    std::string error;
    // argv + 1 leaves out the program's name. Mistakes on the command line exit with 2, a run that
    // fails with 1.
    if (!Tintwell::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
        std::fprintf(stderr, "tintwell: %s\nTry 'tintwell --help'.\n", error.c_str());
        return 2;
    }
    // Help is tested first, so it wins over the version and over a headless run asked for together
    // with it.
    if (options.help) {
        std::fputs(Tintwell::HostUsage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(Tintwell::HostVersion().c_str(), stdout);
        return 0;
    }
    // The handlers are in place before either host exists, so a signal during start-up already
    // becomes a request.
    CatchTerminateSignals();
    if (options.headless) {
        if (options.script.empty()) {
            std::fprintf(stderr, "tintwell: --headless needs --script FILE\n");
            return 2;
        }
        return RunHeadless(options);
    }
    Tintwell::WindowHost host;
    return host.Run(options, vorra::CreateAppDelegate());
}

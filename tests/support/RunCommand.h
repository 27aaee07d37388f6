// A shell command run to its end by the tests that start whole programs: its exit status and everything it
// printed. Header only, so that test programs without the kernel's support library can use it.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace KivTest {

struct CommandResult {
    int status = -1;     // -1 when it could not start or did not exit normally
    std::string output;  // stdout and stderr together
};

inline CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (p == nullptr) return r;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.output.append(buf, n);
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

}  // namespace KivTest

/*
 * Answers the game's platform queries from a Settings object, which SetIndents and SetWindowSize
 * may change while it runs, so later answers follow the new values. Links take a longer path:
 * openURL has the URL policy turn them into a web form, records that form and, if the settings
 * allow, starts a separate opener process. Openers that outlast their wait are kept in a list and
 * reaped when the next one is launched.
 */
#include "DesktopBridge.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "KIV_DesktopMetrics.h"
#include "KIV_UrlPolicy.h"
#include "vorra/Engine.h"

extern char** environ;

namespace Tintwell {

DesktopBridge::DesktopBridge(Settings chosen) : settings(std::move(chosen)) {}

int DesktopBridge::getDPI() {
    const int dpi =
        settings.dpi > 0 ? settings.dpi : Kiv::DesktopMetrics::Dpi(settings.width, settings.height);
    return dpi > 0 ? dpi : FALLBACK_DPI;
}

std::string DesktopBridge::getProp(const std::string& key) {
    ++propQueries;
    if (key == "store") return settings.store;
    if (key == "news-base") return settings.newsBase;
    return {};
}

bool DesktopBridge::openURL(const std::string& url) {
    // Only the form returned by the policy is logged, recorded and opened, never the raw url. An
    // empty form means refusal.
    const std::string web = Kiv::UrlPolicy::WebForm(url);
    if (web.empty()) {
        std::fprintf(stderr, "tintwell: refused to open a link that is not an http, https or store link\n");
        return false;
    }
    std::fprintf(stderr, "tintwell: opening %s\n", web.c_str());
    opened.push_back(web);
    return settings.launchOpener ? LaunchOpener(web, settings.openerWaitMs) : true;
}

namespace {

std::vector<pid_t>& RunningOpeners() {
    static std::vector<pid_t> running;
    return running;
}

void ReapFinishedOpeners() {
    std::vector<pid_t>& running = RunningOpeners();
    // waitpid gives 0 only while the child still runs. A reaped pid and an error (-1, no such
    // child) both drop the entry.
    std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

// Returns false if the opener cannot start, or ends within waitMs other than by exit code 0. One
// still running at the deadline counts as success, since some openers stay up with the browser.
// With waitMs = 0 it is polled once.
bool DesktopBridge::LaunchOpener(const std::string& url, int waitMs) {
    ReapFinishedOpeners();
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
    constexpr auto POLL = std::chrono::milliseconds(10);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    int status = 0;
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0) return false;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(POLL);
    }
    // Kept so that a later launch can reap it; otherwise it would remain a zombie after it exits.
    RunningOpeners().push_back(pid);
    return true;
}

int DesktopBridge::getViewIndents() {
    // Packs both indents into one int, top in the low 16 bits: 24 and 48 give 24 + 48 * 65536 =
    // 3145752.
    return (settings.indentTop & 0xFFFF) | ((settings.indentBottom & 0xFFFF) << 16);
}

void DesktopBridge::SetIndents(int top, int bottom) {
    settings.indentTop = top;
    settings.indentBottom = bottom;
}

void DesktopBridge::SetWindowSize(int width, int height) {
    settings.width = width;
    settings.height = height;
}

void DesktopBridge::setKeepScreenOn(int on) {
    keepScreenOn = on != 0;
    // The wish is stored even when SDL video is not running, but the screen saver can only be
    // switched once it is.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (keepScreenOn) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

int DesktopBridge::isConnectedToInternetQuick() {
    return settings.connected ? 1 : 0;
}

int DesktopBridge::measureText(const std::string& text, const std::string& fontPath, int size) {
    vorra::Engine& engine = vorra::Engine::Get();
    int w = 0, h = 0;
    if (!engine.IsInitialised() || !engine.Text().Measure(text, fontPath, size, &w, &h)) {
        std::fprintf(stderr, "tintwell: cannot measure text with font %s\n", fontPath.c_str());
        return 0;
    }
    // Packs width and height into one int: 120 by 20 gives 600120. The width is capped so that a
    // long text does not spill into the height part.
    return std::min(w, MAX_TEXT_WIDTH) + 30000 * h;
}

int DesktopBridge::getDefaultFontSize() {
    if (settings.fontSize > 0) return settings.fontSize;
    return std::max(1, Kiv::DesktopMetrics::DefaultFontSize(settings.width, settings.height));
}

std::string DesktopBridge::getLanguage() {
    return settings.language;
}

// Takes a two-letter code only if no third letter follows: "de_DE.UTF-8" gives "de", while "C",
// "POSIX" and null give "en".
std::string LanguageFromLocale(const char* lang) {
    if (lang == nullptr || std::strlen(lang) < 2) return "en";
    const auto a = static_cast<unsigned char>(lang[0]), b = static_cast<unsigned char>(lang[1]);
    if (!std::isalpha(a) || !std::isalpha(b) || (std::strlen(lang) > 2 && std::isalpha(lang[2]))) return "en";
    return std::string{static_cast<char>(std::tolower(a)), static_cast<char>(std::tolower(b))};
}

}  // namespace Tintwell

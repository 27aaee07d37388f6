/*
 * Turns the argument list into a HostOptions and supplies the help and version texts.
 * ParseHostOptions walks the arguments once, looking each up in a table of plain flags or a table
 * of setters that take the following argument, and the small checkers above it decide whether a
 * value is acceptable. Rules that involve the finished set of options are tested after the walk,
 * so the order on the command line does not matter to them. The first problem ends the parse with
 * a message, and options applied before it stay in the struct.
 */
#include "HostOptions.h"

#include <charconv>
#include <functional>
#include <map>

#include "KIV_UrlPolicy.h"

namespace Tintwell {

namespace {

// The whole string must be one number within lo and hi, both included. "12x", "", " 12" and "+12"
// fail, as does a number too big for an int, because from_chars skips no blanks, takes no plus
// sign and reports overflow. On failure *out keeps its value.
bool ToInt(const std::string& s, int lo, int hi, int* out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Splits at the first separator, and both halves must pass ToInt: "640x960" gives 640 and 960,
// while "640x" and "640x960x2" fail on their second half. By then *a is already written, so a
// caller must not use the pair after false.
bool ToPair(const std::string& s, char sep, int lo, int hi, int* a, int* b) {
    const std::size_t at = s.find(sep);
    return at != std::string::npos && ToInt(s.substr(0, at), lo, hi, a) && ToInt(s.substr(at + 1), lo, hi, b);
}

bool IsLanguage(const std::string& s) {
    // The casts matter: std::islower is undefined for a negative char, which a byte of UTF-8 text
    // can be.
    return s.size() == 2 && std::islower(static_cast<unsigned char>(s[0])) &&
           std::islower(static_cast<unsigned char>(s[1]));
}

bool IsStore(const std::string& s) {
    return s == "gp" || s == "amz" || s == "sam" || s == "none";
}

// An http or https address with a host, or nothing (no news is fetched).
bool IsWebAddress(const std::string& s) {
    // Both tests must pass; the prefix alone would also let "httpfoo" through.
    return s.empty() || (s.starts_with("http") && Kiv::UrlPolicy::IsAllowed(s));
}

}  // namespace

// A repeated option overrides the earlier one. --help and --version only set their flags here, so
// a bad option beside them still makes the parse fail.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions* o, std::string* error) {
    using Setter = std::function<bool(const std::string&)>;
    // The setters store the text first and judge it afterwards, so a rejected value can remain in
    // *o. They capture by reference and must not outlive this call.
    const std::map<std::string, Setter> withValue = {
        {"--size",
         [&](const std::string& v) {
             // The upper bound is deliberately loose: 5000x3000 passes here and is refused after
             // the loop, with a message that names the limit. A side below MIN_WINDOW_SIDE fails
             // here as a plain bad value.
             return ToPair(v, 'x', MIN_WINDOW_SIDE, 1 << 30, &o->width, &o->height);
         }},
        {"--data", [&](const std::string& v) { return !(o->dataDir = v).empty(); }},
        {"--assets", [&](const std::string& v) { return !(o->assetsDir = v).empty(); }},
        {"--system-font", [&](const std::string& v) { return !(o->systemFont = v).empty(); }},
        {"--dpi", [&](const std::string& v) { return ToInt(v, 1, 10000, &o->dpi); }},
        {"--font-size", [&](const std::string& v) { return ToInt(v, 1, 1000, &o->fontSize); }},
        {"--store", [&](const std::string& v) { return IsStore(o->store = v); }},
        {"--indents",
         [&](const std::string& v) { return ToPair(v, ',', 0, 65535, &o->indentTop, &o->indentBottom); }},
        {"--lang", [&](const std::string& v) { return IsLanguage(o->lang = v); }},
        {"--news-base", [&](const std::string& v) { return IsWebAddress(o->newsBase = v); }},
        {"--script", [&](const std::string& v) { return !(o->script = v).empty(); }},
        {"--frames", [&](const std::string& v) { return ToInt(v, 1, 100000000, &o->frames); }},
        {"--seed",
         [&](const std::string& v) {
             // Parsed as an int, hence the limit of 2147483647. The comma expression yields true
             // whatever was stored; without it a seed of 0 would count as a failure.
             int s = 0;
             return ToInt(v, 0, 2147483647, &s) && (o->seed = static_cast<std::uint32_t>(s), true);
         }},
    };
    // Every entry here switches a bool on. The three options that switch a default off are handled
    // one by one in the loop.
    const std::map<std::string, bool*> flags = {{"--headless", &o->headless},
                                                {"--help", &o->help},
                                                {"-h", &o->help},
                                                {"--version", &o->version},
                                                {"--touch-test", &o->touchTest},
                                                {"--debug", &o->debug},
                                                {"--fullscreen", &o->fullscreen}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (const auto f = flags.find(a); f != flags.end()) {
            *f->second = true;
        } else if (a == "--no-audio") {
            o->audio = false;
        } else if (a == "--no-browser") {
            o->browser = false;
        } else if (a == "--offline") {
            o->connected = false;
        } else if (const auto s = withValue.find(a); s != withValue.end()) {
            // An option that needs a value cannot be the last argument; this test also keeps the
            // read of args[++i] in range.
            if (i + 1 >= args.size()) {
                *error = a + " needs a value";
                return false;
            }
            // The increment consumes the value, so the loop does not look at it as an option. It
            // is taken as it stands even when it begins with dashes: "--data --headless" names a
            // folder called --headless.
            if (!s->second(args[++i])) {
                *error = "bad value for " + a + ": " + args[i];
                return false;
            }
        } else {
            *error = "unknown option " + a;
            return false;
        }
    }
    // Sizes left at 0 pass, since 0 means that the host picks the size.
    if (o->width > MAX_WINDOW_SIDE || o->height > MAX_WINDOW_SIDE) {
        *error = "--size " + std::to_string(o->width) + "x" + std::to_string(o->height) +
                 " is too large: a window is at most " + std::to_string(MAX_WINDOW_SIDE) + "x" +
                 std::to_string(MAX_WINDOW_SIDE) + " pixels";
        return false;
    }
    // Tested after the loop so that --script may come before --headless.
    if (!o->script.empty() && !o->headless) {
        *error = "--script needs --headless";
        return false;
    }
    return true;
}

std::string HostUsage() {
    // The limits and defaults are typed out by hand: 64 and 4096 repeat MIN_WINDOW_SIDE and
    // MAX_WINDOW_SIDE, and 640x960 repeats the fallback in HostCore::Start. A change to one needs
    // the same change here.
    return "Usage: tintwell [options]\n"
           "Tintwell, a colour-flood puzzle game.\n"
           "\n"
           "  --size WxH          window size in pixels, 64 to 4096 a side (default: the remembered size,\n"
           "                      else 2:3 portrait, 85 % of the desktop height; headless: 640x960)\n"
           "  --data DIR          writable folder, used by one game at a time (default:\n"
           "                      $XDG_DATA_HOME/tintwell/)\n"
           "  --assets DIR        resource folder (default: next to the program)\n"
           "  --system-font FILE  the default face (default: the shipped Ubuntu Medium)\n"
           "  --dpi N             display density (default: 0.4 x (width + height) / 2)\n"
           "  --font-size N       default font size in pixels (default: (width + height) / 2 / 36)\n"
           "  --store gp|amz|sam|none  the store this build serves (default: gp)\n"
           "  --indents TOP,BOTTOM     view indents in pixels (default: 0,0)\n"
           "  --lang XX           language, two letters (default: from LANG)\n"
           "  --offline           report no network connection\n"
           "  --no-audio          run without sound\n"
           "  --no-browser        log links instead of opening them\n"
           "  --news-base URL     the http or https address news is fetched from (default: none)\n"
           "  --seed N            particle seed\n"
           "  --frames N          end after N frames (windowed)\n"
           "  --touch-test        start the automatic random touch test at launch\n"
           "  --fullscreen        start in full screen (F11 or Alt+Enter toggles it)\n"
           "  --debug             the debug keys: F3 background and back, F4 a lost renderer\n"
           "  --headless          draw off-screen with a manual clock; no display, no sound device\n"
           "  --script FILE       headless steps, one a line: wait S | down X Y | move X Y | up | cancel |\n"
           "                      tap X Y | back | background | foreground | lang xx | shot FILE.png |\n"
           "                      reload (a lost renderer) | quit | dump FILE (the visible layers) |\n"
           "                      tap-text TEXT (the one clickable showing TEXT) | key NAME (tab,\n"
           "                      shift+tab, enter, space, escape, up, down, left, right, pageup,\n"
           "                      pagedown, home, end, f1...f12, a...z, 0...9, with ctrl+, shift+, alt+) |\n"
           "                      size W H (the window resized)\n"
           "  --version           print the version\n"
           "  --help              print this help\n"
           "\n"
           "Keys: Escape is the back key; Tab, Shift+Tab and the arrows move the focus, Enter and Space\n"
           "click it; F11 or Alt+Enter full screen; F12 a screenshot into the pictures folder (else the\n"
           "data folder). The window's size and full screen are remembered in\n"
           "$XDG_CONFIG_HOME/tintwell/. Closing the window, Ctrl+C and SIGTERM save and quit.\n";
}

std::string HostVersion() {
    // The std::string in front makes each + join text; two plain character pointers could not be
    // added.
    return std::string("tintwell ") + TINTWELL_VERSION + "\n";
}

}  // namespace Tintwell

// Which addresses the application may hand to the system's opener, and the web form of a store link for a
// host that has no store application. Shared by the platform API and the desktop host's opener.
#pragma once

#include <string>
#include <string_view>

namespace Kiv {

struct UrlPolicy {
    // Absolute http or https links with a host, and the store links the game builds; printable ASCII only,
    // so nothing can smuggle a space, a quote or a control character to the opener.
    static bool IsAllowed(std::string_view url) {
        if (url.empty() || url.size() > MAX_LENGTH || !IsPrintableAscii(url)) return false;
        for (std::string_view scheme : {"http://", "https://"}) {
            if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
        }
        for (std::string_view scheme : {MARKET, AMAZON, SAMSUNG}) {
            if (url.starts_with(scheme)) return url.size() > scheme.size();
        }
        return false;
    }

    // The link as a desktop browser opens it: http and https unchanged, store links as their store's web
    // page; empty for a link that is not allowed.
    static std::string WebForm(std::string_view url) {
        if (!IsAllowed(url)) return {};
        if (url.starts_with("http")) return std::string(url);
        if (url.starts_with(MARKET)) {
            const std::string_view rest = url.substr(MARKET.size());
            if (rest.starts_with("search")) return "https://play.google.com/store/" + std::string(rest);
            return "https://play.google.com/store/apps/" + std::string(rest);
        }
        if (url.starts_with(AMAZON)) {
            const std::string_view rest = url.substr(AMAZON.size());
            const std::size_t query = rest.find('?');
            return "https://www.amazon.com/gp/mas/dl/android" +
                   std::string(query == std::string_view::npos ? std::string_view() : rest.substr(query));
        }
        return "https://galaxystore.samsung.com/" + std::string(url.substr(SAMSUNG.size()));
    }

    static constexpr std::size_t MAX_LENGTH = 2048;
    static constexpr std::string_view MARKET = "market://";
    static constexpr std::string_view AMAZON = "amzn://";
    static constexpr std::string_view SAMSUNG = "samsungapps://";

private:
    static bool IsPrintableAscii(std::string_view s) {
        for (char c : s) {
            if (c <= ' ' || c > '~') return false;
        }
        return true;
    }
};

}  // namespace Kiv

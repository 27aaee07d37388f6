// Which addresses the application may hand to the system's opener, and the web form of a store link for a
// host that has no store application. Shared by the platform API and the desktop host's opener.
#pragma once

#include <string>
#include <string_view>

namespace Kiv {

struct UrlPolicy {
    // Absolute http or https links that name a host (no user part: "https://store@elsewhere" must not pass
    // for a store page), and the forms of store link the game builds; printable ASCII without a backslash, so
    // nothing can smuggle a space, a quote or a control character to the opener.
    static bool IsAllowed(std::string_view url) {
        if (url.empty() || url.size() > MAX_LENGTH || !HasOnlySafeCharacters(url)) return false;
        for (std::string_view scheme : {"http://", "https://"}) {
            if (url.starts_with(scheme)) return NamesHost(url.substr(scheme.size()));
        }
        for (std::string_view prefix : STORE_LINKS) {
            if (url.starts_with(prefix)) return url.size() > prefix.size();
        }
        return false;
    }

    // An allowed absolute http or https link: the only kind a downloaded or configured web address may be.
    static bool IsWebLink(std::string_view url) {
        return (url.starts_with("http://") || url.starts_with("https://")) && IsAllowed(url);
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
    // The store links the game builds: an application's page and the maker's page in each store.
    static constexpr std::string_view STORE_LINKS[] = {
        "market://details?id=",         "market://search?q=",          "amzn://apps/android?",
        "samsungapps://ProductDetail/", "samsungapps://SellerDetail/",
    };

private:
    static bool HasOnlySafeCharacters(std::string_view s) {
        for (char c : s) {
            if (c <= ' ' || c > '~' || c == '\\') return false;
        }
        return true;
    }

    // The part before the path, query or fragment is a host, with an optional port.
    static bool NamesHost(std::string_view rest) {
        const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
        return !authority.empty() && authority.front() != ':' &&
               authority.find('@') == std::string_view::npos;
    }
};

}  // namespace Kiv

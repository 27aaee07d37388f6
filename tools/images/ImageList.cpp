/*
 * Turns placed pictures into the text of an image list and reads such a text back. Writing sorts a
 * copy of the items, so their incoming order does not affect the result. Parsing works line by
 * line, keeps the current page as state for the items that follow, and collects errors instead of
 * stopping at the first. Callers therefore have to look at errors before relying on the items.
 */
#include "ImageList.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace Tintwell::Art {

namespace {

// Counted without the line ending; a line of exactly this length still passes. The error text in
// ParseImageList repeats the number.
constexpr std::size_t MAX_LINE = 1023;

// atoi from position p: leading blanks, an optional sign, digits up to the first non-digit.
int ReadNumber(std::string_view s, std::size_t p) {
    while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p])))
        ++p;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
    long long v = 0;
    while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p])) && v < 1'000'000'000LL)
        v = v * 10 + (s[p++] - '0');
    // Without any digit the value is 0, so a missing width or height is reported later as an empty
    // size.
    return static_cast<int>(negative ? -v : v);
}

// Splits like the runtime's memory line reader: CR and LF end lines, runs of them are skipped, a
// UTF-8 byte-order mark at the start is dropped.
std::vector<std::string_view> SplitLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t p = 0;
    while (p < text.size()) {
        while (p < text.size() && (text[p] == '\r' || text[p] == '\n'))
            ++p;
        const std::size_t start = p;
        while (p < text.size() && text[p] != '\r' && text[p] != '\n')
            ++p;
        // Empty lines never get into the result, which is what lets ParseImageList read line[0]
        // without a test.
        if (p > start) lines.push_back(text.substr(start, p - start));
    }
    return lines;
}

}  // namespace

// Items whose page is not in pages are left out without a message. The sort runs over all pages at
// once, and the filter on each page keeps that order.
std::string WriteImageList(const std::vector<std::string>& pages, std::vector<ListItem> items) {
    std::sort(items.begin(), items.end(), [](const ListItem& a, const ListItem& b) {
        return std::tie(a.name, a.y, a.x) < std::tie(b.name, b.y, b.x);
    });
    std::string out;
    for (const std::string& page : pages) {
        out += "@" + page + "\n";
        for (const ListItem& it : items) {
            if (it.page != page) continue;
            out += it.name + "@" + std::to_string(it.x) + "@" + std::to_string(it.y) + "@" +
                   std::to_string(it.width) + "@" + std::to_string(it.height) + "\n";
        }
    }
    return out;
}

ParsedList ParseImageList(std::string_view text) {
    ParsedList out;
    std::string page;
    bool havePage = false;
    for (std::string_view line : SplitLines(text)) {
        // A page line that is too long is dropped as well, so the items after it are still counted
        // to the page before.
        if (line.size() > MAX_LINE) {
            out.errors.push_back("line longer than 1023 bytes");
            continue;
        }
        // Any line that starts with '@' is a page line, even with nothing behind it. That is why
        // havePage exists beside page: an empty page name still counts as a page.
        if (line[0] == '@') {
            page = std::string(line.substr(1));
            havePage = true;
            out.pages.push_back(page);
            continue;
        }
        const std::string where = "item \"" + std::string(line) + "\": ";
        if (!havePage) {
            out.errors.push_back(where + "before the first page line");
            continue;
        }
        std::size_t at[4];
        std::size_t from = 0;
        bool complete = true;
        // For "drop@4@8@32@16" the positions are 4, 6, 8 and 11. The name ends at the first, and
        // each number is read from just behind its '@' up to the next non-digit, so text after the
        // last number is ignored.
        for (std::size_t& a : at) {
            a = line.find('@', from);
            if (a == std::string_view::npos) {
                complete = false;
                break;
            }
            from = a + 1;
        }
        if (!complete) {
            out.errors.push_back(where + "fewer than four '@'");
            continue;
        }
        ListItem it{page,
                    std::string(line.substr(0, at[0])),
                    ReadNumber(line, at[0] + 1),
                    ReadNumber(line, at[1] + 1),
                    ReadNumber(line, at[2] + 1),
                    ReadNumber(line, at[3] + 1)};
        if (it.x < 0 || it.y < 0) out.errors.push_back(where + "negative position");
        if (it.width <= 0 || it.height <= 0) out.errors.push_back(where + "empty size");
        // An item with a bad position or size is still added, after its errors have been noted.
        out.items.push_back(std::move(it));
    }
    return out;
}

}  // namespace Tintwell::Art

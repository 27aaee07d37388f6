// The image-list text format: a page line "@<page file>" followed by item lines
// "name@x@y@width@height". Writes lists byte-for-byte reproducibly, and reads them with the same line
// splitting and the same checks as the runtime's kernel, reporting what the kernel would stop on.
// Used by the image tool and by the resource checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tintwell::Art {

struct ListItem {
    std::string page;  // page file name
    std::string name;  // short name
    int x = 0, y = 0, width = 0, height = 0;
};

struct ParsedList {
    std::vector<std::string> pages;  // in order of their page lines
    std::vector<ListItem> items;
    std::vector<std::string> errors;  // empty when the kernel would accept the list
};

// Pages in the given order; each page's items sorted by name (then position). ASCII, LF, no BOM.
std::string WriteImageList(const std::vector<std::string>& pages, std::vector<ListItem> items);
ParsedList ParseImageList(std::string_view text);

}  // namespace Tintwell::Art

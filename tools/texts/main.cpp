// texts: writes the five language files and the game's LocalStr constants from the master table, or checks
// that the committed copies are up to date with it.
//   texts generate <strings.tsv> <assets dir> <constants dir>
//   texts check    <strings.tsv> <assets dir> <constants dir>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KIV_TextTable.h"

namespace {

// A generated file held in memory, so that it can be compared with the copy on disk before
// anything is written.
struct OutputFile {
    std::string path;
    std::string content;
};

// Binary mode keeps line endings untouched, which the byte comparisons in Generate and Check rely
// on. An empty file reads as empty content and counts as success.
bool ReadFile(const std::string& path, std::string* content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    *content = text.str();
    return true;
}

// Replaces the whole file. The stream creates no folders, so a missing output folder makes this
// fail.
bool WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

// Builds the one list that both modes use, five language files and then the two constant files, so
// check compares exactly what generate would write.
std::vector<OutputFile> Outputs(const Texts::TextTable& table, const std::string& assets,
                                const std::string& code) {
    std::vector<OutputFile> files;
    for (int language = 0; language < Texts::LANGUAGE_COUNT; ++language) {
        files.push_back(
            {assets + "/" + Texts::LANGUAGES[language].fileName, table.MakeLanguageFile(language)});
    }
    files.push_back({code + "/" + Texts::CONSTANTS_HEADER, table.MakeConstantsHeader()});
    files.push_back({code + "/" + Texts::CONSTANTS_SOURCE, table.MakeConstantsSource()});
    return files;
}

int Generate(const std::vector<OutputFile>& files) {
    int written = 0;
    for (const OutputFile& file : files) {
        std::string current;
        // An unchanged file is left alone and keeps its modification time; one that cannot be read
        // counts as changed.
        if (ReadFile(file.path, &current) && current == file.content) continue;
        if (!WriteFile(file.path, file.content)) {
            std::fprintf(stderr, "texts: cannot write %s\n", file.path.c_str());
            // Stops at the first failure. Files written before it keep their new content, and a
            // repeated run skips them.
            return 1;
        }
        std::printf("texts: wrote %s\n", file.path.c_str());
        ++written;
    }
    std::printf("texts: %d of %zu files rewritten\n", written, files.size());
    return 0;
}

// Writes nothing to the files and goes through the whole list, so one run names every stale file.
// A missing file counts as stale.
int Check(const std::vector<OutputFile>& files) {
    int stale = 0;
    for (const OutputFile& file : files) {
        std::string current;
        if (ReadFile(file.path, &current) && current == file.content) continue;
        std::fprintf(stderr, "texts: %s is not up to date with the table (build target texts_update)\n",
                     file.path.c_str());
        ++stale;
    }
    if (stale > 0) return 1;
    std::printf("texts: all %zu files up to date\n", files.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // argc is tested first because argv[1] may not exist. Exit code 2 means wrong usage; 1 means a
    // failed read, write, parse or check.
    if (argc != 5 || (std::string(argv[1]) != "generate" && std::string(argv[1]) != "check")) {
        std::fprintf(stderr, "usage: texts generate|check <strings.tsv> <assets dir> <constants dir>\n");
        return 2;
    }
    std::string content;
    if (!ReadFile(argv[2], &content)) {
        std::fprintf(stderr, "texts: cannot read %s\n", argv[2]);
        return 1;
    }
    Texts::TextTable table;
    std::vector<std::string> errors;
    // Outputs are made only from a table without faults, so a bad table leaves the existing files
    // as they were in either mode.
    if (!table.Parse(content, &errors)) {
        for (const std::string& error : errors)
            std::fprintf(stderr, "%s:%s\n", argv[2], error.c_str());
        std::fprintf(stderr, "texts: %zu faults in the table, nothing written\n", errors.size());
        return 1;
    }
    std::printf("texts: %zu texts in %d languages\n", table.GetRows().size(), Texts::LANGUAGE_COUNT);
    std::vector<OutputFile> files = Outputs(table, argv[3], argv[4]);
    return std::string(argv[1]) == "generate" ? Generate(files) : Check(files);
}

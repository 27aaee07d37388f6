#include "KIV_BoardFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace Tintwell {

namespace {

bool IsBlankOrComment(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// Hands out the lines that hold data, skipping blank lines and comments, and knows their line numbers.
class LineReader {
public:
    LineReader(const std::vector<std::string>& lines, const std::string& name) : lines(lines), name(name) {}

    bool Next(std::string* line) {
        while (next < lines.size()) {
            number = static_cast<int>(++next);
            if (IsBlankOrComment(lines[next - 1])) continue;
            *line = lines[next - 1];
            return true;
        }
        number = static_cast<int>(lines.size()) + 1;  // a missing line is reported where it should have been
        return false;
    }

    // "name:line: message" for the line read last.
    std::string Where(const std::string& message) const {
        return name + ":" + std::to_string(number) + ": " + message;
    }

    int Number() const { return number; }

private:
    const std::vector<std::string>& lines;
    const std::string& name;
    std::size_t next = 0;
    int number = 0;
};

// True when whitespace separates two parts of the line, as in the published form.
bool HasInnerSpace(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first).find_first_of(" \t") != std::string::npos;
}

// The whitespace-separated whole numbers of a line; a token that is not one gives `bad`.
std::vector<int> Numbers(const std::string& line, std::string* bad) {
    std::vector<int> numbers;
    std::istringstream tokens(line);
    for (std::string token; tokens >> token;) {
        int value = 0;
        const auto [end, code] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (code != std::errc{} || end != token.data() + token.size() || value < 0) {
            *bad = token;
            return {};
        }
        numbers.push_back(value);
    }
    return numbers;
}

// Checks that `value` lies in lo ... hi; else sets `error`.
bool InRange(const char* what, int value, int lo, int hi, std::string* error) {
    if (value >= lo && value <= hi) return true;
    *error = std::string(what) + " " + std::to_string(value) + " outside " + std::to_string(lo) + " ... " +
             std::to_string(hi);
    return false;
}

// The numbers of the next data line, exactly `count` of them; sets `error` otherwise.
std::optional<std::vector<int>> NumberLine(LineReader& lines, const char* what, std::size_t count,
                                           std::string* error) {
    std::string line;
    if (!lines.Next(&line)) {
        *error = lines.Where(std::string("the file ends before the ") + what);
        return std::nullopt;
    }
    std::string bad;
    const std::vector<int> numbers = Numbers(line, &bad);
    if (!bad.empty()) {
        *error = lines.Where("'" + bad + "' in the " + what + " is not a whole number");
        return std::nullopt;
    }
    if (numbers.size() != count) {
        *error = lines.Where("the " + std::string(what) + " holds " + std::to_string(numbers.size()) +
                             " numbers, not " + std::to_string(count));
        return std::nullopt;
    }
    return numbers;
}

// The three-line form: "rows columns colours", the cells row by row as numbers 1 ... colours, the known
// optimum. One board to a file: whatever follows it but comments is a fault.
std::optional<ListedBoard> ParsePublished(LineReader& lines, const std::string& name, std::string* error) {
    const auto shape = NumberLine(lines, "line of rows, columns and colours", 3, error);
    if (!shape) return std::nullopt;
    const int rows = (*shape)[0];
    const int columns = (*shape)[1];
    const int colors = (*shape)[2];
    std::string fault;
    if (!InRange("rows", rows, 1, FloodBoard::MAX_SIDE, &fault) ||
        !InRange("columns", columns, 1, FloodBoard::MAX_SIDE, &fault) ||
        !InRange("colours", colors, 1, FloodBoard::MAX_COLORS, &fault)) {
        *error = lines.Where(fault);
        return std::nullopt;
    }
    const auto cells = NumberLine(lines, "line of cells", static_cast<std::size_t>(rows * columns), error);
    if (!cells) return std::nullopt;
    ListedBoard listed{name, {}, 0, BoardSpelling::Numbers};
    FloodBoard& board = listed.board;
    board.width = columns;
    board.height = rows;
    board.colorCount = colors;
    for (std::size_t i = 0; i < cells->size(); ++i) {
        if (!InRange("colour", (*cells)[i], 1, colors, &fault)) {
            *error = lines.Where("cell " + std::to_string(i + 1) + ": " + fault);
            return std::nullopt;
        }
        board.cells.push_back((*cells)[i] - 1);
    }
    const auto optimum = NumberLine(lines, "line of the known optimum", 1, error);
    if (!optimum) return std::nullopt;
    listed.knownOptimum = optimum->front();
    std::string extra;
    if (lines.Next(&extra)) {
        *error = lines.Where("the board ended on the line before; a file holds one board");
        return std::nullopt;
    }
    return listed;
}

// The one-line boards; empty after a malformed line, as the file holds at least one.
std::vector<ListedBoard> ParseLines(LineReader& lines, const std::string& name, int width,
                                    std::string* error) {
    std::vector<ListedBoard> boards;
    std::string line;
    while (lines.Next(&line)) {
        std::string fault;
        auto board = FloodBoard::ParseLine(line, width, &fault);
        if (!board) {
            *error = lines.Where(fault);
            return {};
        }
        boards.push_back(
            {name + ":" + std::to_string(lines.Number()), std::move(*board), 0, BoardSpelling::Digits});
    }
    return boards;
}

}  // namespace

std::optional<std::vector<ListedBoard>> BoardFile::Read(const std::string& path, int width,
                                                        std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = path + ": cannot open";
        return std::nullopt;
    }
    return Parse(in, path, width, error);
}

// The first data line tells the forms apart: the published form starts with three numbers, a one-line board
// is a single run of digits.
std::optional<std::vector<ListedBoard>> BoardFile::Parse(std::istream& in, const std::string& name, int width,
                                                         std::string* error) {
    std::vector<std::string> text;
    for (std::string line; std::getline(in, line);)
        text.push_back(line);
    if (in.bad()) {
        *error = name + ": cannot read";
        return std::nullopt;
    }
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlankOrComment);
    if (first == text.end()) {
        *error = name + ": holds no board";
        return std::nullopt;
    }
    LineReader lines(text, name);
    if (!HasInnerSpace(*first)) {
        std::vector<ListedBoard> boards = ParseLines(lines, name, width, error);
        if (boards.empty()) return std::nullopt;
        return boards;
    }
    auto board = ParsePublished(lines, name, error);
    if (!board) return std::nullopt;
    return std::vector<ListedBoard>{std::move(*board)};
}

std::string BoardFile::Spell(const std::vector<int>& steps, BoardSpelling spelling) {
    std::string text;
    for (int step : steps) {
        if (spelling == BoardSpelling::Numbers) {
            if (!text.empty()) text += ' ';
            text += std::to_string(step + 1);
        } else {
            text.push_back(static_cast<char>((spelling == BoardSpelling::Letters ? 'A' : '1') + step));
        }
    }
    return text;
}

std::string BoardFile::Format(const FloodBoard& board, int knownOptimum) {
    std::string text = std::to_string(board.height) + " " + std::to_string(board.width) + " " +
                       std::to_string(board.colorCount) + "\n";
    for (std::size_t i = 0; i < board.cells.size(); ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(board.cells[i] + 1);
    }
    return text + "\n" + std::to_string(knownOptimum) + "\n";
}

}  // namespace Tintwell

// Reads the lines of a text held in memory, with the line ends of TextInputOnFile: each line comes back
// without the carriage returns and line feeds that end it. The settings file is checked whole in memory
// and then loaded through one.
#pragma once

#include <cstddef>
#include <string>

#include "KIV_TextInput.h"

namespace Kiv {

class TextInputOnString : public TextInput {
public:
    // The lines of text from byte start on.
    explicit TextInputOnString(std::string text, std::size_t start = 0);

    Str* ReadLine() override;
    bool ReadLineInto(std::string* line) override;
    void Close() override;

private:
    // Finds the next line: its first byte and its length without line ends; false at the end.
    bool NextLine(std::size_t* begin, std::size_t* length);

    std::string text;
    std::size_t position;
};

}  // namespace Kiv

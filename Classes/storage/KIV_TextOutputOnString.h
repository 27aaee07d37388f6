// Collects text lines in memory, each ended by one line feed as TextOutputOnFile writes them. The settings
// file is composed this way, so that its integrity record can be computed before anything reaches the disk.
#pragma once

#include <string>

#include "KIV_TextOutput.h"

namespace Kiv {

class TextOutputOnString : public TextOutput {
public:
    bool WriteLine(Str* line) override;
    bool Flush() override { return true; }
    bool Close() override { return true; }

    const std::string& GetText() const { return text; }

private:
    std::string text;
};

}  // namespace Kiv

// Helpers shared by the storage tests: a scratch directory, whole-file reads and writes, an in-memory byte
// writer for the bit writer, and line lists standing in for settings files.
#pragma once

#include <string>
#include <vector>

#include "KIV_ByteStreamWriter.h"
#include "KIV_TextInput.h"
#include "KIV_TextOutput.h"

namespace StorageTest {

// A fresh directory under the system's temporary directory, removed with everything in it at destruction.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string Path(const std::string& name) const { return dir + "/" + name; }
    std::vector<std::string> Files() const;

private:
    std::string dir;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Grows a byte vector; SetSize truncates or zero-extends it.
class VectorByteWriter : public Kiv::ByteStreamWriter {
public:
    bool Write(Kiv::ByteBuffer* buffer, int offset, int count) override;
    int GetPosition() override { return position; }
    bool SetPosition(int p) override;
    int GetSize() override { return static_cast<int>(bytes.size()); }
    bool SetSize(int size) override;
    bool Flush() override { return !failFlush; }
    bool Close() override { return true; }

    std::vector<unsigned char> bytes;
    int position = 0;
    bool failWrite = false;
    bool failFlush = false;
};

// Collects written lines.
class LineCollector : public Kiv::TextOutput {
public:
    bool WriteLine(Kiv::Str* line) override;
    bool Flush() override { return true; }
    bool Close() override { return true; }

    std::vector<std::string> lines;
    // Lines accepted before every further write fails; negative for never.
    int failAfter = -1;
};

// Hands out the given lines, then the end.
class LineSource : public Kiv::TextInput {
public:
    explicit LineSource(std::vector<std::string> lines) : lines(std::move(lines)) {}
    Kiv::Str* ReadLine() override;
    void Close() override {}

private:
    std::vector<std::string> lines;
    std::size_t next = 0;
};

}  // namespace StorageTest

/*
 * Hooks the library into GoogleTest's run and implements the helpers the storage tests use.
 * Library setup happens once before the first test, and unused objects are released as each test
 * ends. ScratchDir, ReadFile and WriteFile work on the real disk, while the byte writer and the
 * line classes keep their data in vectors and can be told to fail or to run out.
 */
#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "KIV_Library.h"

namespace StorageTest {

namespace {

// The shared constants (Str::Empty, the storage tags) exist only after the initialisers ran; the objects a
// test releases are destroyed after it, as the kernel does after each frame.
class LibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Kiv::_InitLibrary(); }
};

class FrameEndListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override { Kiv::Object::DeleteUnused(); }
};

// Runs during static initialisation, so no test has to call it. GoogleTest takes ownership of both
// objects and deletes them itself.
[[maybe_unused]] const bool registered = [] {
    ::testing::AddGlobalTestEnvironment(new LibraryEnvironment());
    ::testing::UnitTest::GetInstance()->listeners().Append(new FrameEndListener());
    return true;
}();

}  // namespace

ScratchDir::ScratchDir() {
    // mkdtemp replaces the X's in this buffer, so afterwards pattern holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kiv-storage-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    dir = pattern;
}

ScratchDir::~ScratchDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::vector<std::string> ScratchDir::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    return names;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool VectorByteWriter::Write(Kiv::ByteBuffer* buffer, int offset, int count) {
    if (failWrite) return false;
    // Grows but never shrinks: with 5 bytes, writing 2 at position 4 makes 6, while at position 1
    // the size stays 5.
    if (bytes.size() < static_cast<std::size_t>(position + count)) bytes.resize(position + count);
    for (int i = 0; i < count; ++i)
        bytes[position + i] = static_cast<unsigned char>(buffer->GetAt(offset + i));
    position += count;
    return true;
}

bool VectorByteWriter::SetPosition(int p) {
    // A position equal to the size is valid; the next write then appends.
    if (p < 0 || p > GetSize()) return false;
    position = p;
    return true;
}

bool VectorByteWriter::SetSize(int size) {
    bytes.resize(size);
    if (position > size) position = size;
    return true;
}

bool LineCollector::WriteLine(Kiv::Str* line) {
    // With failAfter 2, two lines are accepted and the third is refused; 0 refuses the first.
    if (failAfter >= 0 && static_cast<int>(lines.size()) >= failAfter) return false;
    lines.push_back(line->GetString());
    return true;
}

Kiv::Str* LineSource::ReadLine() {
    // next stays at the end, so further calls return null again.
    if (next >= lines.size()) return nullptr;
    return Kiv::Str::Create(lines[next++]);
}

}  // namespace StorageTest

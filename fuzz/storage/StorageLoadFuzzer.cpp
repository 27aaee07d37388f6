// Feeds arbitrary bytes to MemoryStorage::Load as a settings file. A file that loads must save, and what
// was saved must load back and save to the very same bytes. The same bytes go through the settings file's
// own checks: a file the strict loader accepts is exactly what Save writes for its tree, a file whose
// integrity record matches is exactly its seal, and every saved tree sealed passes its record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "KIV_IntegrityRecord.h"
#include "KIV_Library.h"
#include "KIV_MemoryStorage.h"
#include "KIV_TextInputOnFile.h"
#include "KIV_TextInputOnString.h"
#include "KIV_TextOutputOnFile.h"
#include "KIV_TextOutputOnString.h"

using namespace Kiv;

namespace {

bool LoadFrom(MemoryStorage* storage, const std::string& bytes) {
    // fmemopen refuses an empty buffer; a lone line feed loads the same (nothing).
    std::string copy = bytes.empty() ? std::string(1, '\n') : bytes;
    std::FILE* file = fmemopen(copy.data(), copy.size(), "r");
    if (file == nullptr) std::abort();
    Ptr<TextInputOnFile> in = new TextInputOnFile(file);
    return storage->Load(in);
}

std::string SaveOf(MemoryStorage* storage) {
    char* buffer = nullptr;
    std::size_t length = 0;
    std::FILE* file = open_memstream(&buffer, &length);
    if (file == nullptr) std::abort();
    Ptr<TextOutputOnFile> out = new TextOutputOnFile(file);
    if (!storage->Save(out) || !out->Close()) std::abort();
    std::string saved(buffer, length);
    std::free(buffer);
    return saved;
}

void CheckLenientRoundTrip(const std::string& bytes) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    if (!LoadFrom(storage, bytes)) return;
    const std::string saved = SaveOf(storage);
    Ptr<MemoryStorage> reloaded = new MemoryStorage();
    if (!LoadFrom(reloaded, saved)) std::abort();
    if (SaveOf(reloaded) != saved) std::abort();
    std::size_t start = 0;
    if (IntegrityRecord::Check(IntegrityRecord::Seal(saved), &start) != IntegrityRecord::Verdict::Whole)
        std::abort();
}

// Line ends as a save writes them: the strict loader sees lines, so a carriage return or a missing last
// line feed would be lost in the comparison rather than refused.
bool EndsLikeASave(const std::string& bytes) {
    return (bytes.empty() || bytes.back() == '\n') && bytes.find('\r') == std::string::npos;
}

void CheckStrictLoad(const std::string& bytes) {
    std::size_t start = 0;
    const IntegrityRecord::Verdict verdict = IntegrityRecord::Check(bytes, &start);
    if (verdict == IntegrityRecord::Verdict::Whole && IntegrityRecord::Seal(bytes.substr(start)) != bytes)
        std::abort();
    Ptr<MemoryStorage> storage = new MemoryStorage();
    Ptr<TextInputOnString> in = new TextInputOnString(bytes, start);
    if (!storage->LoadStrict(in) || !EndsLikeASave(bytes.substr(start))) return;
    Ptr<TextOutputOnString> out = new TextOutputOnString();
    storage->Save(out);
    if (out->GetText() != bytes.substr(start)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    _InitLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckLenientRoundTrip(bytes);
    CheckStrictLoad(bytes);
    Object::DeleteUnused();
    return 0;
}

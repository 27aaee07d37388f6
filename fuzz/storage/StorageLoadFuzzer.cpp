// Feeds arbitrary bytes to MemoryStorage::Load as a settings file. A file that loads must save, and what
// was saved must load back and save to the very same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "KIV_Library.h"
#include "KIV_MemoryStorage.h"
#include "KIV_TextInputOnFile.h"
#include "KIV_TextOutputOnFile.h"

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    _InitLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        Ptr<MemoryStorage> storage = new MemoryStorage();
        if (LoadFrom(storage, std::string(reinterpret_cast<const char*>(data), size))) {
            const std::string saved = SaveOf(storage);
            Ptr<MemoryStorage> reloaded = new MemoryStorage();
            if (!LoadFrom(reloaded, saved)) std::abort();
            if (SaveOf(reloaded) != saved) std::abort();
        }
    }
    Object::DeleteUnused();
    return 0;
}

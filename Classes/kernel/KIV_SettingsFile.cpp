#include "KIV_SettingsFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "KIV_AtomicTextOutputOnFile.h"
#include "KIV_TextInputOnFile.h"

namespace Kiv {

static void Log(const std::string& message) {
    std::fprintf(stderr, "tintwell: %s\n", message.c_str());
}

static bool Exists(const std::string& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0;
}

SettingsFile::SettingsFile(const std::string& directory) {
    std::string dir = directory.empty() ? std::string("./") : directory;
    if (dir.back() != '/') dir += '/';
    path = dir + FILE_NAME;
    usable = MakeDirectories(dir);
    if (!usable) Log("cannot create " + dir + " (" + std::strerror(errno) + "); settings will not be saved");
}

bool SettingsFile::MakeDirectories(const std::string& directory) {
    for (size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
        std::string part = directory.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The atomic output's temporary name: the target's name, "." and the six letters or digits of mkstemp.
static bool IsTemporaryOf(const std::string& name, const std::string& target) {
    constexpr size_t RANDOM_LENGTH = 6;
    if (name.size() != target.size() + 1 + RANDOM_LENGTH || name.compare(0, target.size(), target) != 0)
        return false;
    if (name[target.size()] != '.') return false;
    for (size_t i = target.size() + 1; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

void SettingsFile::RemoveStaleTemporaries() const {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string main = file.filename().string();
    const std::string backup = main + BACKUP_SUFFIX;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!IsTemporaryOf(name, main) && !IsTemporaryOf(name, backup)) continue;
        struct stat info {};
        if (lstat(entry->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (std::time(nullptr) - info.st_mtime < STALE_TEMPORARY_SECONDS) continue;
        if (unlink(entry->path().c_str()) == 0) Log("removed " + name + ", left by an interrupted save");
    }
}

bool SettingsFile::LoadFrom(const std::string& file, MemoryStorage* storage) {
    Ptr<TextInputOnFile> input = TextInputOnFile::OpenFile(file.c_str());
    if (!input) return false;
    bool loaded = storage->Load(input);
    input->Close();
    return loaded;
}

void SettingsFile::MoveAside(const std::string& file) {
    for (int n = 1; n <= MAX_DAMAGED_COPIES; ++n) {
        std::string aside = file + DAMAGED_SUFFIX + std::to_string(n);
        // link() never replaces an existing file, so an earlier damaged copy is never lost.
        if (link(file.c_str(), aside.c_str()) == 0) {
            unlink(file.c_str());
            Log(file + " does not load; moved aside to " + aside);
            return;
        }
        if (errno != EEXIST) break;
    }
    usable = false;
    Log(file + " does not load and cannot be moved aside; settings will not be saved");
}

SettingsFile::LoadResult SettingsFile::Load(MemoryStorage* storage) {
    if (!usable) return LoadResult::Missing;
    RemoveStaleTemporaries();
    bool mainExists = Exists(path);
    if (mainExists && LoadFrom(path, storage)) return LoadResult::Loaded;
    if (mainExists) MoveAside(path);
    std::string backup = GetBackupPath();
    if (Exists(backup)) {
        if (LoadFrom(backup, storage)) {
            Log("settings taken from the backup " + backup);
            return LoadResult::LoadedBackup;
        }
        MoveAside(backup);
    }
    if (!mainExists) return LoadResult::Missing;
    Log("starting with default settings");
    return LoadResult::Damaged;
}

bool SettingsFile::CopyFile(const std::string& from, const std::string& to) {
    Ptr<TextInputOnFile> input = TextInputOnFile::OpenFile(from.c_str());
    if (!input) return false;
    Ptr<AtomicTextOutputOnFile> output = AtomicTextOutputOnFile::CreateFile(to.c_str());
    if (!output) return false;
    while (Str* line = input->ReadLine()) {
        if (!output->WriteLine(line)) return false;
    }
    input->Close();
    return output->Close();
}

bool SettingsFile::Save(MemoryStorage* storage) {
    if (!usable) return false;
    if (Exists(path) && !CopyFile(path, GetBackupPath())) Log("cannot refresh the backup " + GetBackupPath());
    Ptr<AtomicTextOutputOnFile> output = AtomicTextOutputOnFile::CreateFile(path.c_str());
    if (!output) {
        Log("cannot create " + path + "; settings not saved");
        return false;
    }
    bool written = storage->Save(output);
    if (!written) {
        output->Discard();
        Log("cannot write " + path + "; the previous settings stay");
        return false;
    }
    if (!output->Close()) {
        Log("cannot complete " + path + "; the previous settings stay");
        return false;
    }
    return true;
}

}  // namespace Kiv

/*
 * Loads and saves the settings as a main file with a backup, so that a damaged main file costs at
 * most the latest changes. Load tries the main file, then the backup, and moves damaged files
 * aside. Save seals the text, first writes the last good content to the backup, then replaces the
 * main file. Load and Save share the last good bytes and two flags: usable permits saving at all,
 * backupReplaceable permits rewriting the backup. Load should run before Save, since it sets these
 * from what is on disk.
 */
#include "KIV_SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "KIV_AtomicTextOutputOnFile.h"
#include "KIV_IntegrityRecord.h"
#include "KIV_TextInputOnString.h"
#include "KIV_TextOutputOnString.h"

namespace Kiv {

namespace fs = std::filesystem;

namespace {

void Log(const std::string& message) {
    std::fprintf(stderr, "tintwell: %s\n", message.c_str());
}

std::string SystemError(int error) {
    return std::strerror(error);
}

enum class Reading { Done, Missing, NotRegular, TooLarge, Failed };

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISFIFO(mode)) return "it is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

// Reads file whole, after making sure what it is: opening never blocks (a named pipe), only a regular file
// is read, and never more than the cap. why receives the system's reason of a failure.
Reading ReadWhole(const std::string& file, std::string* bytes, std::string* why) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        *why = SystemError(errno);
        // Only a name that does not exist counts as missing. Any other failure, such as a denied
        // permission, means a file may be there that must not be overwritten.
        return errno == ENOENT ? Reading::Missing : Reading::Failed;
    }
    struct stat info {};
    Reading result = Reading::Done;
    if (fstat(descriptor, &info) != 0) {
        *why = SystemError(errno);
        result = Reading::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        *why = KindOf(info.st_mode);
        result = Reading::NotRegular;
    } else if (info.st_size > SettingsFile::MAX_FILE_BYTES) {
        // The reported size settles this early; the loop below checks again with the bytes really
        // read.
        result = Reading::TooLarge;
    }
    bytes->clear();
    char buffer[1 << 16];
    while (result == Reading::Done) {
        const ssize_t count = read(descriptor, buffer, sizeof(buffer));
        // A signal interrupted the call before any data arrived, so the read is repeated.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            *why = SystemError(errno);
            result = Reading::Failed;
        } else if (count == 0) {
            break;
        } else if (bytes->size() + static_cast<std::size_t>(count) > SettingsFile::MAX_FILE_BYTES) {
            result = Reading::TooLarge;  // it grew while being read, or reports no size (/proc)
        } else {
            bytes->append(buffer, static_cast<std::size_t>(count));
        }
    }
    close(descriptor);
    return result;
}

// A file without an integrity record must look exactly as a save leaves it: lines each ended by a line
// feed, no carriage return, nothing empty.
bool EndsLikeASave(const std::string& bytes) {
    return !bytes.empty() && bytes.back() == '\n' && bytes.find('\r') == std::string::npos;
}

// The atomic output's temporary name: the target's name, the infix and six letters or digits of mkstemp.
bool IsTemporaryOf(const std::string& name, const std::string& target) {
    const std::string stem = target + AtomicTextOutputOnFile::TEMPORARY_INFIX;
    const std::size_t random = AtomicTextOutputOnFile::TEMPORARY_RANDOM_LENGTH;
    // The length must match exactly, so a longer name that merely starts the same way is not taken
    // for a temporary.
    if (name.size() != stem.size() + random || name.compare(0, stem.size(), stem) != 0) return false;
    for (std::size_t i = stem.size(); i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

}  // namespace

SettingsFile::SettingsFile(const std::string& directory) {
    std::string dir = directory.empty() ? std::string("./") : directory;
    // FILE_NAME is appended directly, so "data" must become "data/".
    if (dir.back() != '/') dir += '/';
    path = dir + FILE_NAME;
    std::error_code error;
    fs::create_directories(dir, error);
    // The directory itself is asked, because create_directories also returns false when it already
    // existed.
    usable = fs::is_directory(dir);
    if (!usable) Log("cannot create " + dir + " (" + error.message() + "); settings will not be saved");
}

void SettingsFile::RemoveStaleTemporaries() const {
    const fs::path file(path);
    const std::string main = file.filename().string();
    const std::string backup = main + BACKUP_SUFFIX;
    std::error_code error;
    // The error code overloads keep a failing directory scan from throwing; the scan then just
    // ends and loading goes on.
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!IsTemporaryOf(name, main) && !IsTemporaryOf(name, backup)) continue;
        struct stat info {};
        // lstat judges a symbolic link as a link instead of following it, so links are left alone.
        if (lstat(entry->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // A young temporary may belong to a save still running in another process. A time stamp in
        // the future gives a negative age and also keeps the file.
        if (std::time(nullptr) - info.st_mtime < STALE_TEMPORARY_SECONDS) continue;
        if (unlink(entry->path().c_str()) == 0) {
            Log("removed " + name + ", left by an interrupted save");
        } else {
            Log("cannot remove " + name + ", left by an interrupted save (" + SystemError(errno) + ")");
        }
    }
}

// Passes a file through reading, integrity check, shape check and strict parsing, and stops at the
// first that fails. Damaged lets the caller move the file aside, while Unreadable means it must
// stay where it is.
SettingsFile::Outcome SettingsFile::LoadFile(const std::string& file, MemoryStorage* storage,
                                             std::string* bytes, std::string* why) {
    switch (ReadWhole(file, bytes, why)) {
        case Reading::Missing:
            return Outcome::Missing;
        case Reading::NotRegular:
        case Reading::Failed:
            return Outcome::Unreadable;
        case Reading::TooLarge:
            *why = "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
            return Outcome::Damaged;
        case Reading::Done:
            break;
    }
    std::size_t bodyStart = 0;
    const IntegrityRecord::Verdict verdict = IntegrityRecord::Check(*bytes, &bodyStart);
    if (verdict == IntegrityRecord::Verdict::Broken) {
        *why = "it does not match its integrity record";
        return Outcome::Damaged;
    }
    // A missing record alone is no damage; the text must then at least end as a save would end it.
    if (verdict == IntegrityRecord::Verdict::Absent && !EndsLikeASave(*bytes)) {
        *why = bytes->empty() ? "it is empty" : "it is cut short or not a settings file";
        return Outcome::Damaged;
    }
    // Parsing starts at bodyStart, the offset set by the integrity check.
    Ptr<TextInputOnString> input = new TextInputOnString(*bytes, bodyStart);
    if (!storage->LoadStrict(input)) {
        *why = "it is not in the settings format";
        return Outcome::Damaged;
    }
    return Outcome::Loaded;
}

// Tries numbered names until one is free: with copies 1 and 2 present, the file becomes copy 3.
// When no name can be had, saving is switched off, because the next save would overwrite the
// damaged content.
void SettingsFile::MoveAside(const std::string& file, const std::string& why) {
    for (int n = 1; n <= MAX_DAMAGED_COPIES; ++n) {
        const std::string aside = file + DAMAGED_SUFFIX + std::to_string(n);
        // link() never replaces an existing file, so an earlier damaged copy is never lost.
        if (link(file.c_str(), aside.c_str()) == 0) {
            // If this fails, both names lead to the same data. Saving stays allowed, since the new
            // name keeps the content.
            if (unlink(file.c_str()) != 0) {
                Log("cannot remove " + file + " after copying it to " + aside + " (" + SystemError(errno) +
                    ")");
            }
            Log(file + " is damaged (" + why + "); moved aside to " + aside);
            return;
        }
        // EEXIST only means that this number is taken, so the next one is tried; no other error
        // would be cured by another number.
        if (errno != EEXIST) {
            Log(file + " is damaged (" + why + ") and cannot be moved aside (" + SystemError(errno) +
                "); it stays as it is and settings will not be saved");
            usable = false;
            return;
        }
    }
    usable = false;
    Log(file + " is damaged (" + why + ") and cannot be moved aside (" + std::to_string(MAX_DAMAGED_COPIES) +
        " damaged copies exist); it stays as it is and settings will not be saved");
}

// Remembers content known to be good, for the next backup. inBackup tells whether the backup file
// already holds exactly these bytes.
void SettingsFile::KeepAsLastGood(std::string bytes, bool inBackup) {
    lastGood = std::move(bytes);
    hasLastGood = true;
    backupHoldsLastGood = inBackup;
}

SettingsFile::LoadResult SettingsFile::Load(MemoryStorage* storage) {
    storage->Clear();
    // Without a usable directory there is nothing to read, and the storage stays cleared.
    if (!usable) return LoadResult::Missing;
    RemoveStaleTemporaries();
    std::string bytes, why;
    const Outcome main = LoadFile(path, storage, &bytes, &why);
    if (main == Outcome::Loaded) {
        // The backup may hold older content, so the first save will refresh it from these bytes.
        KeepAsLastGood(std::move(bytes), false);
        return LoadResult::Loaded;
    }
    // This must come before the backup is loaded, which reuses why.
    if (main == Outcome::Damaged) MoveAside(path, why);
    if (main == Outcome::Unreadable) {
        // The backup is still tried below, so settings can be loaded even though saving is off.
        usable = false;
        Log("cannot read " + path + " (" + why + "); it stays as it is and settings will not be saved");
    }
    const std::string backup = GetBackupPath();
    const Outcome second = LoadFile(backup, storage, &bytes, &why);
    if (second == Outcome::Loaded) {
        Log("settings taken from the backup " + backup);
        // The backup is where these bytes came from, so the next save leaves it untouched and
        // writes only the main file.
        KeepAsLastGood(std::move(bytes), true);
        return LoadResult::LoadedBackup;
    }
    if (second == Outcome::Damaged) MoveAside(backup, why);
    if (second == Outcome::Unreadable) {
        // Only the backup is frozen; saves of the main file go on.
        backupReplaceable = false;
        Log("cannot read the backup " + backup + " (" + why + "); it stays as it is");
    }
    // Both files absent is the ordinary first start. A missing main file beside a damaged backup
    // is reported as Damaged instead.
    if (main == Outcome::Missing && second == Outcome::Missing) return LoadResult::Missing;
    Log("starting with default settings");
    // Unreadable wins when one file is unreadable and the other damaged.
    const bool unreadable = main == Outcome::Unreadable || second == Outcome::Unreadable;
    return unreadable ? LoadResult::Unreadable : LoadResult::Damaged;
}

bool SettingsFile::WriteFile(const std::string& file, const std::string& bytes) {
    Ptr<AtomicTextOutputOnFile> output = AtomicTextOutputOnFile::CreateFile(file.c_str());
    if (!output) {
        Log("cannot create a temporary file beside " + file + " (" + SystemError(errno) + "); " + file +
            " stays as it was");
        return false;
    }
    output->WriteText(bytes);
    // Success is decided here: Close reports the failure and GetError gives its reason.
    if (!output->Close()) {
        Log("cannot write " + file + " (" + SystemError(output->GetError()) + "); it stays as it was");
        return false;
    }
    return true;
}

void SettingsFile::RefreshBackup() {
    if (!hasLastGood || backupHoldsLastGood || !backupReplaceable) return;
    // After a failed write the flag stays false, so the next save tries again; the current save
    // continues either way.
    backupHoldsLastGood = WriteFile(GetBackupPath(), lastGood);
}

// With A loaded from the main file, saving B writes A to the backup and B to the main file; saving
// C then moves B to the backup.
bool SettingsFile::Save(MemoryStorage* storage) {
    if (!usable) return false;
    Ptr<TextOutputOnString> text = new TextOutputOnString();
    storage->Save(text);
    std::string sealed = IntegrityRecord::Seal(text->GetText());
    // The backup is written before the main file is touched, so an interruption during either
    // write leaves a good copy in the other.
    RefreshBackup();
    // On failure the remembered bytes stay as they were, still matching the unchanged main file.
    if (!WriteFile(path, sealed)) return false;
    KeepAsLastGood(std::move(sealed), false);
    return true;
}

}  // namespace Kiv

// The settings file "settings2.dat" in the writable directory, kept so that the player's progress survives
// crashes, power cuts, full disks and files damaged before the program starts. Every save is sealed with an
// integrity record and replaces the file atomically; the backup "settings2.dat.bak" only ever receives a
// file that loaded cleanly in this run or was written by it. A damaged file is moved aside under a new name
// and the backup tried; a file that cannot be read is left where it is and never saved over. The kernel
// loads it at launch and saves it on flush.
#pragma once

#include <string>

#include "KIV_MemoryStorage.h"
#include "KIV_Object.h"

namespace Kiv {

class SettingsFile : public Object {
public:
    static constexpr const char* FILE_NAME = "settings2.dat";
    static constexpr const char* BACKUP_SUFFIX = ".bak";
    static constexpr const char* DAMAGED_SUFFIX = ".damaged-";
    // Names "<file>.damaged-1" ... up to this number are tried for a damaged file.
    static constexpr int MAX_DAMAGED_COPIES = 1000;
    // A temporary file of a save that was killed before its rename, untouched this long, is no save in
    // progress (a save takes milliseconds), so launch removes it.
    static constexpr int STALE_TEMPORARY_SECONDS = 60;
    // Far above any real settings file (a few kilobytes): a larger file is damage and is never read whole.
    static constexpr long MAX_FILE_BYTES = 4L << 20;

    // What Load found. Unreadable: nothing loaded, and a file that could not be read (or is no regular
    // file) is kept as it is.
    enum class LoadResult { Missing, Loaded, LoadedBackup, Damaged, Unreadable };

    // directory may lack its final "/". It is created, with its parents, when missing; when that fails the
    // file is never read or written (and this is logged once).
    explicit SettingsFile(const std::string& directory);

    // False while saving is off for this run: the directory is unusable, or the file could neither be read
    // nor moved aside and so must not be replaced.
    bool IsUsable() const { return usable; }
    const std::string& GetPath() const { return path; }
    std::string GetBackupPath() const { return path + BACKUP_SUFFIX; }

    // Fills storage from the file, else from the backup; damaged files are moved aside and stale temporary
    // files of killed saves removed. storage stays empty when nothing loads. Every failure is logged with
    // the system's reason.
    LoadResult Load(MemoryStorage* storage);
    // Refreshes the backup from the last good file, then writes storage sealed; on failure the previous
    // file stays and false is answered (and logged).
    bool Save(MemoryStorage* storage);

private:
    enum class Outcome { Loaded, Missing, Damaged, Unreadable };

    // Reads and checks one file into storage; bytes receives what was read, why the reason of a failure.
    static Outcome LoadFile(const std::string& file, MemoryStorage* storage, std::string* bytes,
                            std::string* why);
    // Removes the stale temporary files of this file's and its backup's atomic saves.
    void RemoveStaleTemporaries() const;
    // Renames file to the first free "<file>.damaged-N"; when it cannot, saving is switched off so that
    // the damaged file is never overwritten. Both outcomes are logged.
    void MoveAside(const std::string& file, const std::string& why);
    // Replaces file by bytes atomically; false (logged) when the previous file stays.
    static bool WriteFile(const std::string& file, const std::string& bytes);
    void RefreshBackup();
    void KeepAsLastGood(std::string bytes, bool inBackup);

    std::string path;
    bool usable;
    // The bytes of the newest file that loaded cleanly or was written in this run; the backup only ever
    // receives these.
    std::string lastGood;
    bool hasLastGood = false;
    bool backupHoldsLastGood = false;
    // Off when the backup exists but could not be read: it is not replaced during this run.
    bool backupReplaceable = true;
};

}  // namespace Kiv

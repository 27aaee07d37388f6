// The settings file "settings2.dat" in the writable directory, kept so that the player's progress survives
// crashes, power cuts and full disks: every save replaces the file atomically and keeps the previous good
// file as "settings2.dat.bak"; a file that does not load is replaced by its backup, and a damaged file is
// moved aside under a new name, never overwritten. The kernel loads it at launch and saves it on flush.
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

    // What Load found.
    enum class LoadResult { Missing, Loaded, LoadedBackup, Damaged };

    // directory may lack its final "/". It is created, with its parents, when missing; when that fails the
    // file is never read or written (and this is logged once).
    explicit SettingsFile(const std::string& directory);

    bool IsUsable() const { return usable; }
    const std::string& GetPath() const { return path; }
    std::string GetBackupPath() const { return path + BACKUP_SUFFIX; }

    // Fills storage from the file, else from the backup; damaged files are moved aside and stale temporary
    // files of killed saves removed. storage stays empty when nothing loads. A damaged file that cannot be
    // moved aside is kept as it is, and nothing is saved during this run (logged).
    LoadResult Load(MemoryStorage* storage);
    // Writes storage; on failure the previous file stays and false is answered (and logged).
    bool Save(MemoryStorage* storage);

    // Creates directory and its parents; true when it exists afterwards.
    static bool MakeDirectories(const std::string& directory);

private:
    static bool LoadFrom(const std::string& file, MemoryStorage* storage);
    static bool CopyFile(const std::string& from, const std::string& to);
    // Removes the stale temporary files of this file's and its backup's atomic saves.
    void RemoveStaleTemporaries() const;
    // Renames file to the first free "<file>.damaged-N"; when it cannot, saving is switched off so that
    // the damaged file is never overwritten. Both outcomes are logged.
    void MoveAside(const std::string& file);

    std::string path;
    bool usable;
};

}  // namespace Kiv

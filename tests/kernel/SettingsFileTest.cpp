// The settings file: atomic saves with a backup, files damaged or hostile before the start (each case a
// launch of its own), every single-bit flip, files written before the integrity record, an unusable
// directory, and a writer killed at random moments.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "KIV_IntegrityRecord.h"
#include "KIV_SettingsFile.h"
#include "KIV_TextInputOnString.h"
#include "KIV_TextOutputOnFile.h"
#include "KIV_TextOutputOnString.h"
#include "KernelTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

namespace fs = std::filesystem;

// Sends stderr to /dev/null while it lives.
class QuietStderr {
public:
    // Works on the descriptor, so all output to stderr is caught, however it is written. After
    // dup2 the stream has its own reference to /dev/null and the extra descriptor can be closed.
    QuietStderr() : saved(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    ~QuietStderr() {
        // Text still buffered has to leave while the descriptor points to /dev/null, or it would
        // appear on the real stderr after the switch back.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    // A copy would restore and close the saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved;
};

// Each test works in a directory of its own. Trees are told apart by their generation, one number
// stored in every entry, so a tree mixed from two saves is recognized as well as a wrong one.
// Tests that need a real start or a process that dies fork a child and judge it by its exit code
// and the files it leaves.
class SettingsFileTest : public KernelTest {
protected:
    // Enough entries to push a saved file past the 4096-byte limit of the full-disk test.
    static constexpr int ENTRIES = 400;

    void SetUp() override {
        KernelTest::SetUp();
        // The process id and test name keep parallel runs apart. The directory is only cleared
        // here; creating it is left to SettingsFile or to the test.
        dir = fs::temp_directory_path() / ("kiv-settings-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        KernelTest::TearDown();
    }

    // A tree of count entries, all holding generation.
    static MemoryStorage* Tree(int generation, int count = ENTRIES) {
        // Returned as a plain pointer, so callers put it into a Ptr to have it released.
        MemoryStorage* tree = new MemoryStorage();
        for (int i = 0; i < count; ++i) {
            tree->SetInt(Str::Create("key" + std::to_string(i)), generation);
        }
        return tree;
    }
    static int GenerationOf(MemoryStorage* tree, int count = ENTRIES) {
        int generation = tree->GetInt(Str::Create("key0"), -1);
        for (int i = 1; i < count; ++i) {
            // The fallback -2 differs from the -1 used for key0. An empty tree therefore gives -1
            // for key0, -2 for key1 and ends as -3, the same answer as for a tree with mixed
            // generations.
            if (tree->GetInt(Str::Create("key" + std::to_string(i)), -2) != generation) return -3;
        }
        return generation;
    }
    // Replaces what the file held. The stream is a temporary, so the text is written out and the
    // file closed when the statement ends. The directory has to exist already.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    // The generation a file holds, read as the game reads it; -1 when it does not load.
    static int GenerationInFile(const fs::path& file) {
        const std::string bytes = Read(file);
        std::size_t start = 0;
        // Only a broken record ends the check here; a file without a record goes on to the strict
        // load. Check also sets the position from which the tree's text is read.
        if (IntegrityRecord::Check(bytes, &start) == IntegrityRecord::Verdict::Broken) return -1;
        Ptr<MemoryStorage> tree = new MemoryStorage();
        Ptr<TextInputOnString> input = new TextInputOnString(bytes, start);
        return tree->LoadStrict(input) ? GenerationOf(tree) : -1;
    }
    // The lines a tree saves to, for comparing whole trees.
    static std::string TextOf(MemoryStorage* tree) {
        Ptr<TextOutputOnString> out = new TextOutputOnString();
        tree->Save(out);
        return out->GetText();
    }
    // settings2.dat holding generation 2, sealed, and its backup generation 1.
    std::string SaveTwoGenerations() {
        Ptr<SettingsFile> file = new SettingsFile(dir.string());
        // The order matters: the second save turns the file of the first into the backup.
        EXPECT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(1))));
        EXPECT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(2))));
        return Read(file->GetPath());
    }

    // One launch of the game on dir, in a process of its own and as another user when asked: the load,
    // then one save of generation 3. log is what the launch wrote to stderr.
    struct Launch {
        SettingsFile::LoadResult result;
        int loaded;  // the generation loaded; 0 for defaults
        bool saved;
        std::string log;
    };
    // The child packs its answer into the eight bits of an exit code: the result times 16, plus 8
    // if the save worked, plus the generation from 0 to 7. Result 2 with a save and generation 1
    // gives 41, and the parent gets back 41 / 16 = 2, 41 % 8 = 1 and the 8 bit. The value 255 is
    // kept for a failed change of user.
    Launch LaunchAndSave(bool asOtherUser) {
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            dup2(channel[1], STDERR_FILENO);
            // The group has to change first, because after setuid the process no longer has the
            // right to do it. Only root can switch, so any other user runs the launch as itself.
            if (asOtherUser && geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(255);
            Ptr<SettingsFile> file = new SettingsFile(dir.string());
            Ptr<MemoryStorage> tree = new MemoryStorage();
            const int result = static_cast<int>(file->Load(tree));
            // A tree left at its defaults gives -3, which becomes 0 so that it cannot disturb the
            // packed code.
            const int loaded = std::clamp(GenerationOf(tree), 0, 7);
            const bool saved = file->Save(Ptr<MemoryStorage>(Tree(3)));
            // Leaves without running the exit handlers or flushing the stdio buffers that the
            // child inherited from the test program.
            _exit(result * 16 + (saved ? 8 : 0) + loaded);
        }
        // As long as the parent holds a writing end, the read loop below would never see the end
        // of the log.
        close(channel[1]);
        std::string log;
        char buffer[4096];
        // The log is read to its end before the wait. A child that filled the pipe would otherwise
        // block on writing while the parent waited for its exit.
        for (ssize_t n; (n = read(channel[0], buffer, sizeof(buffer))) > 0;)
            log.append(buffer, static_cast<std::size_t>(n));
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 255) << log;
        const int code = WEXITSTATUS(status);
        return {static_cast<SettingsFile::LoadResult>(code / 16), code % 8, (code & 8) != 0, log};
    }

    // Serves as user and group. The switch is made only from root, which then owns the files, so
    // this user is shut out by mode 0.
    static constexpr uid_t NOBODY = 65534;
    int CountDamaged() {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            // Matches the copies of the settings file and those of its backup alike.
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++count;
        }
        return count;
    }

    fs::path dir;
};

TEST_F(SettingsFileTest, FirstRunCreatesTheDirectoryWithItsParents) {
    Ptr<SettingsFile> file = new SettingsFile((dir / "a" / "b").string());
    EXPECT_TRUE(file->IsUsable());
    EXPECT_EQ(file->GetPath(), (dir / "a" / "b" / "settings2.dat").string());
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    // The directories exist by now, but nothing has been saved, so the load reports Missing and
    // not damage.
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Missing);
    ASSERT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(1))));
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Loaded);
    EXPECT_EQ(GenerationOf(loaded), 1);
}

TEST_F(SettingsFileTest, EverySaveKeepsThePreviousFileAsBackup) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    file->Save(Ptr<MemoryStorage>(Tree(1)));
    // The first save has no earlier file to keep. After the third, the backup holds generation 2.
    EXPECT_FALSE(fs::exists(file->GetBackupPath()));
    file->Save(Ptr<MemoryStorage>(Tree(2)));
    file->Save(Ptr<MemoryStorage>(Tree(3)));
    Ptr<MemoryStorage> backup = new MemoryStorage();
    Ptr<SettingsFile> backupOnly = new SettingsFile(dir.string());
    // With the settings file gone, the load has to fall back to the backup and so shows what that
    // holds.
    fs::remove(file->GetPath());
    EXPECT_EQ(backupOnly->Load(backup), SettingsFile::LoadResult::LoadedBackup);
    EXPECT_EQ(GenerationOf(backup), 2);
}

TEST_F(SettingsFileTest, DamagedFileIsMovedAsideAndTheBackupLoads) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    file->Save(Ptr<MemoryStorage>(Tree(1)));
    file->Save(Ptr<MemoryStorage>(Tree(2)));
    // Overwrites generation 2, so the only sound tree left is generation 1 in the backup.
    Write(file->GetPath(), "<not a storage");
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::LoadedBackup);
    EXPECT_EQ(GenerationOf(loaded), 1);
    // The damaged file was renamed, not copied, so its old name is free and a later save cannot
    // turn the damage into the backup.
    EXPECT_FALSE(fs::exists(file->GetPath()));
    EXPECT_TRUE(fs::exists(file->GetPath() + ".damaged-1"));
}

TEST_F(SettingsFileTest, WhenNothingLoadsBothAreMovedAsideUnderNewNamesAndDefaultsStart) {
    // Constructed before the writes, because it creates the directory they go to.
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    // Takes the first free name in advance. The new copy has to become damaged-2 and leave this
    // one alone, while the backup counts under its own name and starts at damaged-1.
    Write(file->GetPath() + ".damaged-1", "earlier");
    Write(file->GetPath(), "garbage");
    Write(file->GetBackupPath(), "garbage too");
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    // The load must clear the tree even when neither file can be read, or old entries would mix
    // with the defaults.
    loaded->SetInt(Str::Create("stale"), 1);
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Damaged);
    EXPECT_FALSE(loaded->ContainsInt(Str::Create("stale")));
    std::ifstream earlier(file->GetPath() + ".damaged-1");
    std::string text;
    std::getline(earlier, text);
    EXPECT_EQ(text, "earlier");
    EXPECT_TRUE(fs::exists(file->GetPath() + ".damaged-2"));
    EXPECT_TRUE(fs::exists(file->GetBackupPath() + ".damaged-1"));
    // One earlier copy, the settings file and the backup.
    EXPECT_EQ(CountDamaged(), 3);
    EXPECT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(5))));
}

TEST_F(SettingsFileTest, DamagedFileThatCannotBeMovedAsideIsKeptAndNothingIsSaved) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    // Uses up every name a damaged file could be moved to, so the load below has to leave it in
    // place.
    for (int n = 1; n <= SettingsFile::MAX_DAMAGED_COPIES; ++n)
        Write(file->GetPath() + ".damaged-" + std::to_string(n), "earlier");
    file->Save(Ptr<MemoryStorage>(Tree(1)));
    file->Save(Ptr<MemoryStorage>(Tree(2)));
    Write(file->GetPath(), "garbage");
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::LoadedBackup);
    EXPECT_EQ(GenerationOf(loaded), 1);
    EXPECT_FALSE(file->IsUsable());
    // A save now would push the garbage over the backup, which holds the last good tree. The
    // object therefore refuses to save, although loading the backup worked.
    EXPECT_FALSE(file->Save(Ptr<MemoryStorage>(Tree(3))));
    std::ifstream damaged(file->GetPath());
    std::string text;
    std::getline(damaged, text);
    EXPECT_EQ(text, "garbage");
    // A second object reads the backup with the settings file removed, to show that the refused
    // save left generation 1 there.
    Ptr<MemoryStorage> backup = new MemoryStorage();
    Ptr<SettingsFile> reader = new SettingsFile(dir.string());
    fs::remove(file->GetPath());
    EXPECT_EQ(reader->Load(backup), SettingsFile::LoadResult::LoadedBackup);
    EXPECT_EQ(GenerationOf(backup), 1);
}

TEST_F(SettingsFileTest, SaveOnAFullDiskFailsAndLeavesTheOldFile) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    ASSERT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(1, 10))));
    // The size limit and the ignored signal stay in the child, so the test process and later tests
    // keep their normal behaviour.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file-size limit fails the write part way, as a full disk would.
        if (std::freopen((dir / "log").c_str(), "w", stderr) == nullptr) _exit(2);
        // The default action of this signal would kill the child at the limit. When it is ignored,
        // the write fails with EFBIG, and the save can report the error.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = file->Save(Ptr<MemoryStorage>(Tree(2)));
        // _exit flushes nothing, so the log would lose whatever is still buffered.
        std::fflush(stderr);
        // Zero means the save failed as it should, 1 that it claimed success, and 2 above that the
        // log could not be opened.
        _exit(saved ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
    EXPECT_NE(Read(dir / "log").find("(File too large); it stays as it was"), std::string::npos)
        << Read(dir / "log");
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Loaded);
    // Ten entries, as in the first save; counting to 400 would give -3 even for an intact file.
    EXPECT_EQ(GenerationOf(loaded, 10), 1);
}

TEST_F(SettingsFileTest, UnusableDirectoryRunsWithoutSaving) {
    fs::create_directories(dir);
    // A plain file in the place of the parent directory makes it impossible to create sub below
    // it, whatever rights the user has.
    Write(dir / "plain", "a file, not a folder");
    Ptr<SettingsFile> file = new SettingsFile((dir / "plain" / "sub").string());
    EXPECT_FALSE(file->IsUsable());
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Missing);
    EXPECT_FALSE(file->Save(Ptr<MemoryStorage>(Tree(1))));
}

// Only the atomic output's own names are temporaries; the player's copies beside the file are not, however
// old and however they are named.
TEST_F(SettingsFileTest, LoadRemovesOnlyStaleTemporariesOfKilledSaves) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    ASSERT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(1))));
    ASSERT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(2))));
    // A stale temporary is the file's or backup's name, then .tmp- and exactly six letters or
    // digits, and it is not recent. The cases break one condition at a time: abc is too short,
    // Ab3xYz7 too long, Ab3xY- holds a dash, and Zz9Zz9 is new and could belong to a save still
    // running.
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {"settings2.dat.tmp-Ab3xYz", true, true},     {"settings2.dat.bak.tmp-Q1w2E3", true, true},
        {"settings2.dat.tmp-Zz9Zz9", false, false},   {"settings2.dat.damaged-1", true, false},
        {"settings2.dat.tmp-abc", true, false},       {"settings2.dat.tmp-Ab3xY-", true, false},
        {"settings2.dat.tmp-Ab3xYz7", true, false},   {"other.dat.tmp-Ab3xYz", true, false},
        {"settings2.dat.bak.damaged-2", true, false}, {"settings2.dat.backup", true, false},
        {"settings2.dat.2024v1", true, false},        {"settings2.dat.bak.oldest", true, false},
        {"settings2.dat.Ab3xYz", true, false},
    };
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& c : cases) {
        Write(dir / c.name, "partial");
        // Set after the write, which would otherwise make the file new again.
        if (c.old) fs::last_write_time(dir / c.name, hourAgo);
    }
    // Dir123 has the right form and the age is right too, so only its being a directory keeps it.
    fs::create_directory(dir / "settings2.dat.tmp-Dir123");
    fs::last_write_time(dir / "settings2.dat.tmp-Dir123", hourAgo);
    fs::last_write_time(dir / "settings2.dat.bak", hourAgo);

    Ptr<MemoryStorage> loaded = new MemoryStorage();
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Loaded);
    EXPECT_EQ(GenerationOf(loaded), 2);
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / "settings2.dat.tmp-Dir123"));
    EXPECT_TRUE(fs::exists(dir / "settings2.dat.bak"));
}

TEST_F(SettingsFileTest, KilledWriterAlwaysLeavesTheOldOrTheNewTree) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    ASSERT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(0))));
    // The fixed seed repeats the same delays in each run, though the point the writer has reached
    // when it is killed still varies.
    std::mt19937 random(12345);
    for (int round = 0; round < 60; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit; the child ends only by the kill, so it never reaches the
            // parent's checks below.
            for (int generation = 1;; ++generation) {
                // Alternates between generations 1 and 0, so each save changes every entry and a
                // half-written tree would show up as -3.
                file->Save(Ptr<MemoryStorage>(Tree(generation % 2)));
                Object::DeleteUnused();
            }
        }
        // Up to 8 ms, so a kill can fall before, during or between saves.
        usleep(std::uniform_int_distribution<int>(0, 8000)(random));
        kill(child, SIGKILL);
        int status = 0;
        // Besides collecting the child, this makes sure the writer is gone before the files are
        // read.
        waitpid(child, &status, 0);
        Ptr<MemoryStorage> loaded = new MemoryStorage();
        // Falling back to the backup would count as a failure here: the settings file itself has
        // to be whole after each kill.
        ASSERT_EQ(file->Load(loaded), SettingsFile::LoadResult::Loaded) << "round " << round;
        int generation = GenerationOf(loaded);
        ASSERT_TRUE(generation == 0 || generation == 1) << "round " << round << " gave " << generation;
        Object::DeleteUnused();
    }
    EXPECT_EQ(CountDamaged(), 0);
}

// What becomes of settings2.dat in a launch.
enum class Kept {
    Replaced,  // it loaded, and the launch saved over it
    Moved,     // damaged: it lies aside as settings2.dat.damaged-1 byte for byte, and the launch saved anew
    Stays,     // unreadable or no file at all: it is where it was, as it was, and nothing was saved
};

// Each case starts from settings2.dat holding generation 2 and a good backup holding generation 1, damages
// the file as the environment might before a start, and launches once. The player's last good tree is
// either loaded or kept on disk, the backup never receives a file that did not load, and the log says
// what happened in the system's words.
TEST_F(SettingsFileTest, DamagedAndHostileFilesNeverCostTheLastGoodTree) {
    using Damage = std::function<void(const fs::path& file, const std::string& good)>;
    // Clears the name first, because a directory, pipe or link cannot be created where a file
    // already exists.
    const auto replaceBy = [](std::function<void(const fs::path&)> make) -> Damage {
        return [make](const fs::path& file, const std::string&) {
            fs::remove(file);
            make(file);
        };
    };
    // The damage gets the file's path and its sound bytes. The logged text has to occur in the
    // launch's log, and an empty one demands an empty log. The permission cases run as another
    // user, because root can read a file of mode 0.
    const struct Case {
        const char* name;
        Damage damage;
        SettingsFile::LoadResult result;
        int loaded;
        Kept kept;
        int backup;  // the generation the backup holds afterwards; -1 for none
        const char* logged;
        bool asOtherUser = false;
    } cases[] = {
        {"a good file", [](const fs::path&, const std::string&) {}, SettingsFile::LoadResult::Loaded, 2,
         Kept::Replaced, 2, ""},
        {"an empty file", [](const fs::path& f, const std::string&) { Write(f, ""); },
         SettingsFile::LoadResult::LoadedBackup, 1, Kept::Moved, 1, "is damaged (it is empty)"},
        {"only blank lines", [](const fs::path& f, const std::string&) { Write(f, "\n\n\n"); },
         SettingsFile::LoadResult::LoadedBackup, 1, Kept::Moved, 1, "(it is not in the settings format)"},
        {"cut at a record boundary",
         [](const fs::path& f, const std::string& good) {
             // The cut falls just before the tag of an entry, so what remains consists of whole
             // entries. Only the integrity record shows that some are gone.
             Write(f, good.substr(0, good.find(">2\nkey200\n")));
         },
         SettingsFile::LoadResult::LoadedBackup, 1, Kept::Moved, 1,
         "(it does not match its integrity record)"},
        {"cut inside the last number",
         [](const fs::path& f, const std::string& good) { Write(f, good.substr(0, good.size() - 1)); },
         SettingsFile::LoadResult::LoadedBackup, 1, Kept::Moved, 1,
         "(it does not match its integrity record)"},
        {"larger than the cap",
         [](const fs::path& f, const std::string&) {
             // One byte over the cap of 4194304, the smallest size that has to be refused.
             Write(f, std::string(SettingsFile::MAX_FILE_BYTES + 1, '\n'));
         },
         SettingsFile::LoadResult::LoadedBackup, 1, Kept::Moved, 1, "(larger than 4194304 bytes)"},
        {"a directory", replaceBy([](const fs::path& f) { fs::create_directory(f); }),
         SettingsFile::LoadResult::LoadedBackup, 1, Kept::Stays, 1, "(it is a directory); it stays as it is"},
        {"a named pipe", replaceBy([](const fs::path& f) { mkfifo(f.c_str(), 0644); }),
         SettingsFile::LoadResult::LoadedBackup, 1, Kept::Stays, 1,
         "(it is a named pipe); it stays as it is"},
        {"a link to /dev/zero", replaceBy([](const fs::path& f) { fs::create_symlink("/dev/zero", f); }),
         SettingsFile::LoadResult::LoadedBackup, 1, Kept::Stays, 1, "(it is a device); it stays as it is"},
        // Reading /proc/self/mem from its start fails with EIO: a disk that cannot be read.
        {"a read that fails", replaceBy([](const fs::path& f) { fs::create_symlink("/proc/self/mem", f); }),
         SettingsFile::LoadResult::LoadedBackup, 1, Kept::Stays, 1,
         "(Input/output error); it stays as it is"},
        {"not readable by us",
         [](const fs::path& f, const std::string&) {
             // Only the settings file is closed to the other user; the backup has to be readable
             // for the fallback to work.
             chmod(f.c_str(), 0);
             chmod((f.string() + ".bak").c_str(), 0644);
         },
         SettingsFile::LoadResult::LoadedBackup, 1, Kept::Stays, 1, "(Permission denied); it stays as it is",
         true},
        {"not readable by us, and no backup",
         [](const fs::path& f, const std::string&) {
             chmod(f.c_str(), 0);
             fs::remove(f.string() + ".bak");
         },
         SettingsFile::LoadResult::Unreadable, 0, Kept::Stays, -1, "starting with default settings", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        const std::string good = SaveTwoGenerations();
        const fs::path file = dir / SettingsFile::FILE_NAME;
        const fs::path aside = dir / "settings2.dat.damaged-1";
        c.damage(file, good);
        // The other user may enter the directory and list it but not change anything in it.
        chmod(dir.c_str(), 0755);
        // Does not follow links, so a link is compared as a link later and not as the device it
        // points to.
        const fs::file_type type = fs::symlink_status(file).type();
        // Only regular files are read: a pipe would block and /dev/zero would never end. The files
        // closed to the other user are compared with the good bytes instead.
        const std::string damaged = type == fs::file_type::regular && !c.asOtherUser ? Read(file) : "";

        const Launch launch = LaunchAndSave(c.asOtherUser);

        EXPECT_EQ(launch.result, c.result) << launch.log;
        EXPECT_EQ(launch.loaded, c.loaded);
        EXPECT_EQ(launch.saved, c.kept != Kept::Stays) << launch.log;
        // An empty text is found in any log, so the search below proves nothing for the good file
        // and silence needs a check of its own.
        if (c.logged[0] == '\0') {
            EXPECT_EQ(launch.log, "");
        }
        EXPECT_NE(launch.log.find(c.logged), std::string::npos) << launch.log;
        if (c.kept == Kept::Stays) {
            EXPECT_NE(launch.log.find("settings will not be saved"), std::string::npos) << launch.log;
            EXPECT_EQ(fs::symlink_status(file).type(), type);
            chmod(file.c_str(), 0644);
            // Among the cases that stay, only those with changed permissions are regular files.
            // The others have no content to compare, and their type is enough.
            if (type == fs::file_type::regular) {
                EXPECT_EQ(Read(file), good);
            }
        } else {
            EXPECT_EQ(GenerationInFile(file), 3);
        }
        EXPECT_EQ(fs::exists(aside), c.kept == Kept::Moved);
        if (c.kept == Kept::Moved) {
            EXPECT_EQ(Read(aside), damaged);
        }
        if (c.backup < 0) {
            EXPECT_FALSE(fs::exists(dir / "settings2.dat.bak"));
        } else {
            // After a good load, the save moves generation 2 into the backup. After damage, the
            // settings file's place was empty at the time of the save, so the backup keeps
            // generation 1.
            EXPECT_EQ(GenerationInFile(dir / "settings2.dat.bak"), c.backup);
        }
    }
}

// Every single-bit flip anywhere in a saved file, the record included, is caught: the backup loads and the
// flipped file is kept aside unchanged. A tree of every entry type keeps the file small enough to try all.
TEST_F(SettingsFileTest, EverySingleBitFlipIsCaught) {
    Ptr<MemoryStorage> tree = new MemoryStorage();
    tree->SetInt(Str::Create("count"), 12);
    tree->SetBool(Str::Create("sound"), true);
    tree->SetDouble(Str::Create("volume"), 0.75);
    tree->SetLong(Str::Create("time"), 1700000000123LL);
    Storage* pack = tree->CreateChildStorage(Str::Create("packs"))->CreateChildStorage(Str::Create("LULA"));
    pack->SetStr(Str::Create("status"), Str::Create("ABAB"));
    pack->SetInt(Str::Create("stars"), 3);
    tree->SetStr(Str::Create("zone"), Str::Create("after the child"));
    Ptr<SettingsFile> writer = new SettingsFile(dir.string());
    // Becomes the backup with the next save. It has three entries, which is why the generation is
    // later checked with a count of 3.
    ASSERT_TRUE(writer->Save(Ptr<MemoryStorage>(Tree(1, 3))));
    ASSERT_TRUE(writer->Save(tree));
    const std::string good = Read(writer->GetPath());
    const std::string backup = Read(writer->GetBackupPath());
    const fs::path file = writer->GetPath();
    const fs::path aside = file.string() + ".damaged-1";
    int caught = 0;
    const QuietStderr quiet;  // two log lines for each of the many loads
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = good;
            // Flips exactly one bit: bit 0 turns A (0x41) into @ (0x40). The operation is done as
            // int and cast back to a char.
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            // The load moves the flipped file away, so the file is written anew each time. The
            // copy set aside is removed as well, so that the name damaged-1 is free again and the
            // copies never run out of names.
            Write(file, flipped);
            Write(writer->GetBackupPath(), backup);
            fs::remove(aside);
            // A new object for each flip, as in a new start, so that nothing carries over from the
            // load before.
            Ptr<SettingsFile> reader = new SettingsFile(dir.string());
            Ptr<MemoryStorage> loaded = new MemoryStorage();
            const SettingsFile::LoadResult result = reader->Load(loaded);
            ASSERT_EQ(result, SettingsFile::LoadResult::LoadedBackup) << "byte " << at << " bit " << bit;
            ASSERT_EQ(GenerationOf(loaded, 3), 1);
            ASSERT_EQ(Read(aside), flipped);
            ++caught;
            // Released trees wait for this call; without it they would pile up over eight loads
            // per byte of the file.
            Object::DeleteUnused();
        }
    }
    EXPECT_EQ(caught, static_cast<int>(good.size()) * 8);
}

// Files written before the integrity record load when they are exactly as a save left them; the first save
// seals the tree and the backup receives the old file byte for byte, as it loaded. A file that is not
// structurally whole is damage, as a sealed one would be.
TEST_F(SettingsFileTest, FilesWithoutTheRecordLoadWhenStructurallySound) {
    // The game wrote the tree's lines and nothing else.
    Ptr<MemoryStorage> nested = Tree(2);
    nested->CreateChildStorage(Str::Create("child"))->SetStr(Str::Create("t"), Str::Create(""));
    const std::string sound = TextOf(nested);
    const std::string older = TextOf(Ptr<MemoryStorage>(Tree(1)));
    // The first end tag of a child. It is three bytes long, so one case leaves it out by going on
    // at end + 3.
    const std::size_t end = sound.find(">6\n");
    // The start of the entry for key1, where one case inserts a blank line.
    const std::size_t second = sound.find(">2\nkey1\n");
    std::string crlf;
    // Puts a carriage return before each line feed and leaves all other bytes alone.
    for (char c : sound) {
        if (c == '\n') crlf.push_back('\r');
        crlf.push_back(c);
    }
    const struct {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"as the game wrote it", sound, true},
        {"cut inside its last value", sound.substr(0, sound.size() - 2), false},
        {"a child without its end tag", sound.substr(0, end) + sound.substr(end + 3), false},
        {"a blank line between entries", sound.substr(0, second) + "\n" + sound.substr(second), false},
        {"line ends with carriage returns", crlf, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Written directly and not through a save, so the file carries no integrity record. The
        // backup is in the older form as well.
        Write(dir / "settings2.dat", c.bytes);
        Write(dir / "settings2.dat.bak", older);
        const Launch launch = LaunchAndSave(false);
        EXPECT_EQ(launch.result,
                  c.loads ? SettingsFile::LoadResult::Loaded : SettingsFile::LoadResult::LoadedBackup)
            << launch.log;
        EXPECT_EQ(launch.loaded, c.loads ? 2 : 1);
        EXPECT_TRUE(launch.saved);
        // A file that loaded becomes the backup with its own bytes, not saved again from the tree.
        // One that was refused has been moved aside, and the older backup stays untouched.
        EXPECT_EQ(Read(dir / "settings2.dat.bak"), c.loads ? c.bytes : older);
        EXPECT_EQ(GenerationInFile(dir / "settings2.dat"), 3);
    }
}

}  // namespace
}  // namespace KivTest

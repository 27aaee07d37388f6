// The settings file: atomic saves with a backup, damaged files moved aside, an unusable directory, and a
// writer killed at random moments.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "KIV_SettingsFile.h"
#include "KernelTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public KernelTest {
protected:
    static constexpr int ENTRIES = 400;

    void SetUp() override {
        KernelTest::SetUp();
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
        MemoryStorage* tree = new MemoryStorage();
        for (int i = 0; i < count; ++i) {
            tree->SetInt(Str::Create("key" + std::to_string(i)), generation);
        }
        return tree;
    }
    static int GenerationOf(MemoryStorage* tree, int count = ENTRIES) {
        int generation = tree->GetInt(Str::Create("key0"), -1);
        for (int i = 1; i < count; ++i) {
            if (tree->GetInt(Str::Create("key" + std::to_string(i)), -2) != generation) return -3;
        }
        return generation;
    }
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    int CountDamaged() {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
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
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Missing);
    ASSERT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(1))));
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Loaded);
    EXPECT_EQ(GenerationOf(loaded), 1);
}

TEST_F(SettingsFileTest, EverySaveKeepsThePreviousFileAsBackup) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    file->Save(Ptr<MemoryStorage>(Tree(1)));
    EXPECT_FALSE(fs::exists(file->GetBackupPath()));
    file->Save(Ptr<MemoryStorage>(Tree(2)));
    file->Save(Ptr<MemoryStorage>(Tree(3)));
    Ptr<MemoryStorage> backup = new MemoryStorage();
    Ptr<SettingsFile> backupOnly = new SettingsFile(dir.string());
    fs::remove(file->GetPath());
    EXPECT_EQ(backupOnly->Load(backup), SettingsFile::LoadResult::LoadedBackup);
    EXPECT_EQ(GenerationOf(backup), 2);
}

TEST_F(SettingsFileTest, DamagedFileIsMovedAsideAndTheBackupLoads) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    file->Save(Ptr<MemoryStorage>(Tree(1)));
    file->Save(Ptr<MemoryStorage>(Tree(2)));
    Write(file->GetPath(), "<not a storage");
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::LoadedBackup);
    EXPECT_EQ(GenerationOf(loaded), 1);
    EXPECT_FALSE(fs::exists(file->GetPath()));
    EXPECT_TRUE(fs::exists(file->GetPath() + ".damaged-1"));
}

TEST_F(SettingsFileTest, WhenNothingLoadsBothAreMovedAsideUnderNewNamesAndDefaultsStart) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    Write(file->GetPath() + ".damaged-1", "earlier");
    Write(file->GetPath(), "garbage");
    Write(file->GetBackupPath(), "garbage too");
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    loaded->SetInt(Str::Create("stale"), 1);
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Damaged);
    EXPECT_FALSE(loaded->ContainsInt(Str::Create("stale")));
    std::ifstream earlier(file->GetPath() + ".damaged-1");
    std::string text;
    std::getline(earlier, text);
    EXPECT_EQ(text, "earlier");
    EXPECT_TRUE(fs::exists(file->GetPath() + ".damaged-2"));
    EXPECT_TRUE(fs::exists(file->GetBackupPath() + ".damaged-1"));
    EXPECT_EQ(CountDamaged(), 3);
    EXPECT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(5))));
}

TEST_F(SettingsFileTest, DamagedFileThatCannotBeMovedAsideIsKeptAndNothingIsSaved) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    for (int n = 1; n <= SettingsFile::MAX_DAMAGED_COPIES; ++n)
        Write(file->GetPath() + ".damaged-" + std::to_string(n), "earlier");
    file->Save(Ptr<MemoryStorage>(Tree(1)));
    file->Save(Ptr<MemoryStorage>(Tree(2)));
    Write(file->GetPath(), "garbage");
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::LoadedBackup);
    EXPECT_EQ(GenerationOf(loaded), 1);
    EXPECT_FALSE(file->IsUsable());
    EXPECT_FALSE(file->Save(Ptr<MemoryStorage>(Tree(3))));
    std::ifstream damaged(file->GetPath());
    std::string text;
    std::getline(damaged, text);
    EXPECT_EQ(text, "garbage");
    Ptr<MemoryStorage> backup = new MemoryStorage();
    Ptr<SettingsFile> reader = new SettingsFile(dir.string());
    fs::remove(file->GetPath());
    EXPECT_EQ(reader->Load(backup), SettingsFile::LoadResult::LoadedBackup);
    EXPECT_EQ(GenerationOf(backup), 1);
}

TEST_F(SettingsFileTest, SaveOnAFullDiskFailsAndLeavesTheOldFile) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    ASSERT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(1, 10))));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file-size limit fails the write part way, as a full disk would.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(file->Save(Ptr<MemoryStorage>(Tree(2))) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Loaded);
    EXPECT_EQ(GenerationOf(loaded, 10), 1);
}

TEST_F(SettingsFileTest, UnusableDirectoryRunsWithoutSaving) {
    fs::create_directories(dir);
    Write(dir / "plain", "a file, not a folder");
    Ptr<SettingsFile> file = new SettingsFile((dir / "plain" / "sub").string());
    EXPECT_FALSE(file->IsUsable());
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Missing);
    EXPECT_FALSE(file->Save(Ptr<MemoryStorage>(Tree(1))));
}

TEST_F(SettingsFileTest, LoadRemovesOnlyStaleTemporariesOfKilledSaves) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    ASSERT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(1))));
    ASSERT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(2))));
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {"settings2.dat.Ab3xYz", true, true},         {"settings2.dat.bak.Q1w2E3", true, true},
        {"settings2.dat.Zz9Zz9", false, false},       {"settings2.dat.damaged-1", true, false},
        {"settings2.dat.abc", true, false},           {"settings2.dat.Ab3xY-", true, false},
        {"settings2.dat.Ab3xYz7", true, false},       {"other.dat.Ab3xYz", true, false},
        {"settings2.dat.bak.damaged-2", true, false},
    };
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& c : cases) {
        Write(dir / c.name, "partial");
        if (c.old) fs::last_write_time(dir / c.name, hourAgo);
    }
    fs::create_directory(dir / "settings2.dat.Dir123");
    fs::last_write_time(dir / "settings2.dat.Dir123", hourAgo);
    fs::last_write_time(dir / "settings2.dat.bak", hourAgo);

    Ptr<MemoryStorage> loaded = new MemoryStorage();
    EXPECT_EQ(file->Load(loaded), SettingsFile::LoadResult::Loaded);
    EXPECT_EQ(GenerationOf(loaded), 2);
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / "settings2.dat.Dir123"));
    EXPECT_TRUE(fs::exists(dir / "settings2.dat.bak"));
}

TEST_F(SettingsFileTest, KilledWriterAlwaysLeavesTheOldOrTheNewTree) {
    Ptr<SettingsFile> file = new SettingsFile(dir.string());
    ASSERT_TRUE(file->Save(Ptr<MemoryStorage>(Tree(0))));
    std::mt19937 random(12345);
    for (int round = 0; round < 60; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int generation = 1;; ++generation) {
                file->Save(Ptr<MemoryStorage>(Tree(generation % 2)));
                Object::DeleteUnused();
            }
        }
        usleep(std::uniform_int_distribution<int>(0, 8000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        Ptr<MemoryStorage> loaded = new MemoryStorage();
        ASSERT_EQ(file->Load(loaded), SettingsFile::LoadResult::Loaded) << "round " << round;
        int generation = GenerationOf(loaded);
        ASSERT_TRUE(generation == 0 || generation == 1) << "round " << round << " gave " << generation;
        Object::DeleteUnused();
    }
    EXPECT_EQ(CountDamaged(), 0);
}

}  // namespace
}  // namespace KivTest

/*
 * Checks that a target written through AtomicTextOutputOnFile holds either its old contents or the
 * complete new ones. The fixture puts an old file into a scratch directory; the tests then commit,
 * discard, abandon or fail an output and compare the target. Several also list the directory, so
 * that a file left beside the target would show. Failing writes come from FileSizeLimit, which
 * covers only the save itself and is gone before the results are read or a later save is tried.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/resource.h>

#include "KIV_AtomicTextOutputOnFile.h"
#include "KIV_MemoryStorage.h"
#include "KIV_TextInputOnFile.h"
#include "StorageTestSupport.h"

using namespace Kiv;

namespace {

// Lowers the largest file this process may write, as a full disk would: writes past it fail (EFBIG).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // A write past the limit also raises SIGXFSZ, whose default action ends the process;
        // ignoring it lets the write return its error instead.
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        // Only the soft limit goes down. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // The limit goes up before the handler returns, so no write can meet the low limit with
        // the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }

private:
    rlimit saved{};
    void (*savedHandler)(int) = nullptr;
};

// Builds 200 entries of 100 characters each, at least 20000 bytes once saved, so a limit of 4096
// is hit well inside the data.
MemoryStorage* LargeTree() {
    MemoryStorage* storage = new MemoryStorage();
    for (int i = 0; i < 200; ++i) {
        storage->SetStr(Str::Create("key" + std::to_string(i)), Str::Create(std::string(100, 'a' + i % 26)));
    }
    return storage;
}

class AtomicTextOutputTest : public ::testing::Test {
protected:
    void SetUp() override { StorageTest::WriteFile(target, "old contents\n"); }

    // Must stay declared before target, whose initialiser calls dir.Path.
    StorageTest::ScratchDir dir;
    const std::string target = dir.Path("settings2.dat");
};

}  // namespace

TEST_F(AtomicTextOutputTest, CloseReplacesTheTargetWithEveryLine) {
    Ptr<AtomicTextOutputOnFile> out = AtomicTextOutputOnFile::CreateFile(target.c_str());
    ASSERT_NE(out.Get(), nullptr);
    EXPECT_TRUE(out->WriteLine(Str::Create("first")));
    EXPECT_TRUE(out->WriteLine(Str::Create("second")));
    // Written lines must not show in the target until Close.
    EXPECT_EQ(StorageTest::ReadFile(target), "old contents\n");
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(StorageTest::ReadFile(target), "first\nsecond\n");
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"settings2.dat"});
}

TEST_F(AtomicTextOutputTest, CreatesATargetThatDidNotExist) {
    const std::string fresh = dir.Path("fresh.dat");
    Ptr<AtomicTextOutputOnFile> out = AtomicTextOutputOnFile::CreateFile(fresh.c_str());
    EXPECT_TRUE(out->WriteLine(Str::Create("only")));
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(StorageTest::ReadFile(fresh), "only\n");
}

TEST_F(AtomicTextOutputTest, DiscardedOrAbandonedOutputLeavesTheTarget) {
    Ptr<AtomicTextOutputOnFile> discarded = AtomicTextOutputOnFile::CreateFile(target.c_str());
    EXPECT_TRUE(discarded->WriteLine(Str::Create("never")));
    discarded->Discard();
    EXPECT_FALSE(discarded->Close());

    Ptr<AtomicTextOutputOnFile> abandoned = AtomicTextOutputOnFile::CreateFile(target.c_str());
    EXPECT_TRUE(abandoned->WriteLine(Str::Create("never either")));
    // Lets the output go with neither Close nor Discard; DeleteUnused runs before the checks so
    // that the unreferenced object is gone by then.
    abandoned = nullptr;
    Object::DeleteUnused();

    EXPECT_EQ(StorageTest::ReadFile(target), "old contents\n");
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"settings2.dat"});
}

TEST_F(AtomicTextOutputTest, WriteFailingMidwayLeavesTheOldFileIntact) {
    Ptr<MemoryStorage> storage = LargeTree();
    Ptr<AtomicTextOutputOnFile> out = AtomicTextOutputOnFile::CreateFile(target.c_str());
    ASSERT_NE(out.Get(), nullptr);
    bool saved = false;
    bool closed = false;
    {
        // The limit spans Close as well as Save, since buffered text may reach the file only on
        // closing.
        FileSizeLimit limit(4096);
        saved = storage->Save(out);
        closed = out->Close();
    }
    // Save alone may report success or failure here; it is Close that must fail.
    EXPECT_FALSE(saved && closed);
    EXPECT_FALSE(closed);
    EXPECT_EQ(StorageTest::ReadFile(target), "old contents\n");
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"settings2.dat"});
}

TEST_F(AtomicTextOutputTest, FailedSaveIsNotCommittedAndALaterSaveSucceeds) {
    Ptr<MemoryStorage> storage = LargeTree();
    {
        FileSizeLimit limit(4096);
        Ptr<AtomicTextOutputOnFile> out = AtomicTextOutputOnFile::CreateFile(target.c_str());
        // When Save fails, the && skips Close and the output is dropped uncommitted.
        EXPECT_FALSE(storage->Save(out) && out->Close());
    }
    Ptr<AtomicTextOutputOnFile> out = AtomicTextOutputOnFile::CreateFile(target.c_str());
    EXPECT_TRUE(storage->Save(out));
    EXPECT_TRUE(out->Close());
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    Ptr<TextInputOnFile> in = TextInputOnFile::OpenFile(target.c_str());
    ASSERT_TRUE(loaded->Load(in));
    // Entry 199 is filled with 'a' + 199 % 26, that is 'a' + 17 = 'r'.
    EXPECT_EQ(loaded->GetStr(Str::Create("key199"), nullptr)->GetString(), std::string(100, 'r'));
}

TEST_F(AtomicTextOutputTest, MissingDirectoryGivesNull) {
    EXPECT_EQ(AtomicTextOutputOnFile::CreateFile(dir.Path("absent/settings2.dat").c_str()), nullptr);
}

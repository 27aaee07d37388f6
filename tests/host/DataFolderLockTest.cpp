// The one-game-per-data-folder lock: a second holder is refused while the first lives, and the lock comes
// free when the first lets go, ends, or is killed outright.
#include "DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace Tintwell {
namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tintwell-lock-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A child process that takes the lock, tells the parent, and waits to be killed; its pid.
    pid_t HolderProcess() {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            DataFolderLock lock;
            std::string why;
            const char answer =
                lock.Acquire(dir.string(), &why) == DataFolderLock::Result::Acquired ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1) _exit(1);
            for (;;)
                pause();
        }
        char answer = 0;
        EXPECT_EQ(read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        close(ready[0]);
        close(ready[1]);
        return child;
    }

    fs::path dir;
};

TEST_F(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    DataFolderLock first, second;
    std::string why;
    ASSERT_EQ(first.Acquire(dir.string() + "/", &why), DataFolderLock::Result::Acquired) << why;
    EXPECT_TRUE(fs::is_regular_file(dir / DataFolderLock::FILE_NAME));
    EXPECT_EQ(second.Acquire(dir.string(), &why), DataFolderLock::Result::HeldElsewhere);
    EXPECT_FALSE(second.IsHeld());
    first.Release();
    EXPECT_EQ(second.Acquire(dir.string(), &why), DataFolderLock::Result::Acquired);
    EXPECT_EQ(first.Acquire(dir.string(), &why), DataFolderLock::Result::HeldElsewhere);
}

// The system drops a flock with its process however the process ends, so no stale lock survives a crash.
TEST_F(DataFolderLockTest, AKilledHolderLeavesNoLockBehind) {
    for (const int signal : {SIGTERM, SIGKILL}) {
        const pid_t holder = HolderProcess();
        DataFolderLock lock;
        std::string why;
        EXPECT_EQ(lock.Acquire(dir.string(), &why), DataFolderLock::Result::HeldElsewhere) << signal;
        kill(holder, signal);
        int status = 0;
        waitpid(holder, &status, 0);
        EXPECT_EQ(lock.Acquire(dir.string(), &why), DataFolderLock::Result::Acquired) << signal << why;
    }
}

TEST_F(DataFolderLockTest, AFolderThatCannotHoldTheLockSaysWhy) {
    DataFolderLock lock;
    std::string why;
    EXPECT_EQ(lock.Acquire((dir / "missing").string(), &why), DataFolderLock::Result::Unavailable);
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_FALSE(lock.IsHeld());
}

}  // namespace
}  // namespace Tintwell

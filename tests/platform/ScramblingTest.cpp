/*
 * Checks that files scrambled by the build's command-line tool come back unchanged through the
 * platform API. Ship writes plain bytes and runs the tool as a child process to store them under a
 * resource name. Stored then gives the bytes on disk and ReadBack those the API delivers;
 * comparing both with the plain bytes shows whether the name called for scrambling and whether it
 * was undone. Other tests call the unscrambler directly, load a picture through the engine's
 * texture cache, or run the tool in reverse.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <numeric>

#include "KIV_ByteBuffer.h"
#include "KIV_ByteStreamReader.h"
#include "KIV_ResourceScrambling.h"
#include "PlatformFixture.h"
#include "vorra/Bitmap.h"

// POSIX leaves this declaration to the program; posix_spawn below passes it on, so the tool runs
// in the test's own environment.
extern char** environ;

namespace Kiv::testing {
namespace {

class ScramblingTest : public PlatformTest {
protected:
    // Ships `plain` under `name` through the scrambler tool, as the resource build does.
    void Ship(const std::string& name, const std::vector<std::uint8_t>& plain) {
        Write("source.bin", plain);
        ASSERT_EQ(RunTool({(assets / "source.bin").string(), (assets / name).string()}), 0) << name;
    }
    // The tool's exit status; its arguments go to it as they are, with no shell between.
    static int RunTool(std::vector<std::string> args) {
        std::string tool = std::string(KIV_BINARY_DIR) + "/tools/scramble/scramble";
        // argv holds pointers into tool and args, which is why args is taken by value: the strings
        // must be writable and live until the spawn. The list has to end with a null pointer.
        std::vector<char*> argv = {tool.data()};
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        // Descriptors 1 and 2, output and errors, are sent away so that expected complaints do not
        // clutter the test log.
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, tool.c_str(), &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        int status = 0;
        // -1 covers a failed start, a failed wait and a death by signal. Exit statuses run from 0
        // to 255, so it cannot be mistaken for one.
        if (spawned != 0 || waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<std::uint8_t> Stored(const std::string& name) {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(vorra::ReadWholeFile((assets / name).string(), &bytes));
        return bytes;
    }
    std::vector<std::uint8_t> ReadBack(const std::string& name) {
        Ptr<ByteStreamReader> reader = PAPI_OpenBinaryFile(name.c_str());
        EXPECT_NE(reader.Get(), nullptr) << name;
        if (reader == nullptr) return {};
        // The extra byte keeps the buffer's size above zero even for an empty file.
        Ptr<ByteBuffer> buffer = new ByteBuffer(reader->GetSize() + 1);
        const int n = reader->Read(buffer, 0, reader->GetSize());
        std::vector<std::uint8_t> out;
        for (int i = 0; i < n; ++i)
            out.push_back(static_cast<std::uint8_t>(buffer->GetAt(i)));
        return out;
    }
    static std::vector<std::uint8_t> Sample(std::size_t n) {
        std::vector<std::uint8_t> v(n);
        // Counts up from 7 and wraps within a byte: index 248 holds 255 and index 249 holds 0.
        std::iota(v.begin(), v.end(), std::uint8_t{7});
        return v;
    }
};

TEST_F(ScramblingTest, ToolAndRuntimeRoundTripEveryKindOfName) {
    struct Case {
        const char* name;
        bool scrambled;
    };
    // A name is scrambled when it ends in lower-case .png, .jpg or .imglist with something before
    // the dot. So ".png" alone, "x.PNG" and "a.png.bak" are stored as they are.
    const Case cases[] = {
        {"640x960_page1.png", true},
        {"bk_360x360.jpg", true},
        {"640x960.imglist", true},
        {"a.png", true},
        {".png", false},
        {"x.PNG", false},
        {"bk.JPG", false},
        {"pck_lula.dat", false},
        {"strings.german", false},
        {"tip.ogg", false},
        {"a.png.bak", false},
    };
    for (const Case& c : cases) {
        // The length takes part in the scrambling: 255 and 256 lie on either side of what one byte
        // holds, and 70000 needs more than two.
        for (std::size_t size : {std::size_t{1}, std::size_t{255}, std::size_t{256}, std::size_t{70000}}) {
            const std::vector<std::uint8_t> plain = Sample(size);
            Ship(c.name, plain);
            EXPECT_EQ(Stored(c.name) != plain, c.scrambled) << c.name << " " << size;
            EXPECT_EQ(ReadBack(c.name), plain) << c.name << " " << size;
        }
    }
}

TEST_F(ScramblingTest, UnscramblingDependsOnTheFileLength) {
    std::vector<std::uint8_t> shortFile(300, 0x42), longFile(301, 0x42);
    PAPI_UnscrambleResource("a.png", shortFile.data(), shortFile.size());
    PAPI_UnscrambleResource("a.png", longFile.data(), longFile.size());
    EXPECT_FALSE(std::equal(shortFile.begin(), shortFile.end(), longFile.begin()));
    // 300 is 1 * 256 + 44 and 556 is 2 * 256 + 44, so only the high byte differs and must change
    // the result by itself.
    std::vector<std::uint8_t> high(256 + 300, 0x42);
    PAPI_UnscrambleResource("a.png", high.data(), 300 + 256);  // same low byte of the length, other high byte
    EXPECT_NE(high[0], shortFile[0]);
}

TEST_F(ScramblingTest, UnscrambleMatchesTheDefinitionByteForByte) {
    const std::vector<std::uint8_t> stored = {0, 1, 2, 3, 200, 255};
    std::vector<std::uint8_t> bytes = stored;
    PAPI_UnscrambleResource("x.imglist", bytes.data(), bytes.size());
    // The two bytes of the length, 6. For the first byte a and b are 0, so it becomes 6 ^ (0 +
    // ADDEND), cut to eight bits.
    const std::uint8_t lo = 6, hi = 0;
    std::uint8_t a = 0, b = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // Arithmetic on bytes is done in int, so each sum is cut back to eight bits before the
        // next step.
        const auto mixed =
            static_cast<std::uint8_t>(static_cast<std::uint8_t>(lo + a) ^
                                      static_cast<std::uint8_t>(stored[i] + ResourceScrambling::ADDEND));
        EXPECT_EQ(bytes[i], static_cast<std::uint8_t>(hi + b + mixed)) << i;
        a = static_cast<std::uint8_t>(a + ResourceScrambling::STEP_A);
        b = static_cast<std::uint8_t>(b + ResourceScrambling::STEP_B);
    }
}

TEST_F(ScramblingTest, TextureCacheReadsScrambledPicturesThroughTheUnscrambler) {
    vorra::Bitmap picture(3, 5);
    // The value 99 fills the alpha too, so colours altered by alpha on the way would show in the
    // last comparison.
    for (auto& v : picture.rgba)
        v = 99;
    const std::string plainFile = (assets / "plain.bin").string();
    ASSERT_TRUE(vorra::SavePng(picture, plainFile));
    // plain.bin has no picture ending and holds the PNG as saved. Ship puts the scrambled form
    // under the name the cache loads.
    Ship("particle_stars.png", Stored("plain.bin"));
    const vorra::TexturePtr t = vorra::Engine::Get().Textures().Load("particle_stars.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 3);
    EXPECT_EQ(t->Height(), 5);
    EXPECT_EQ(t->Pixels().rgba, picture.rgba);
}

TEST_F(ScramblingTest, ReverseUndoesTheToolInPlace) {
    const std::vector<std::uint8_t> plain = Sample(1000);
    Ship("logo_1024x324.png", plain);
    // The ending of the name still decides, so the file is reversed under its shipped name.
    ASSERT_EQ(RunTool({"--reverse", "--in-place", (assets / "logo_1024x324.png").string()}), 0);
    EXPECT_EQ(Stored("logo_1024x324.png"), plain);
}

// Status 2 stands for wrong arguments, 1 for a file that cannot be read.
TEST_F(ScramblingTest, ToolRefusesBadUsage) {
    EXPECT_EQ(RunTool({}), 2);
    EXPECT_EQ(RunTool({"/no/such/file.png", (assets / "x.png").string()}), 1);
    EXPECT_EQ(RunTool({"--bogus", "a", "b"}), 2);
}

}  // namespace
}  // namespace Kiv::testing

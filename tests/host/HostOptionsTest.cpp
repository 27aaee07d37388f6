/*
 * Checks how command line arguments become HostOptions, which ones are refused with a message, and
 * what the help and version texts contain. Each test passes its arguments as a list of strings,
 * without a program name, and looks at the filled options or at the error.
 */
#include "HostOptions.h"

#include <gtest/gtest.h>

namespace tintwell {
namespace {

TEST(HostOptionsTest, ParsesEveryValueOption) {
    HostOptions o;
    std::string error;
    // One command line with many options at once, so it also shows that they do not disturb each
    // other. The script is accepted here beside --headless, while RejectsBadInput refuses it
    // alone.
    ASSERT_TRUE(ParseHostOptions(
        {"--size",      "480x720",    "--data",     "/tmp/d",      "--assets",
         "/tmp/a",      "--dpi",      "300",        "--font-size", "20",
         "--store",     "amz",        "--indents",  "40,60",       "--lang",
         "de",          "--headless", "--script",   "s.txt",       "--seed",
         "9",           "--offline",  "--no-audio", "--news-base", "https://news.example/appnews/",
         "--touch-test"},
        &o, &error))
        << error;
    EXPECT_EQ(o.width, 480);
    EXPECT_EQ(o.height, 720);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.dpi, 300);
    EXPECT_EQ(o.fontSize, 20);
    EXPECT_EQ(o.store, "amz");
    // The first number of --indents is the top and the second the bottom.
    EXPECT_EQ(o.indentTop, 40);
    EXPECT_EQ(o.indentBottom, 60);
    EXPECT_EQ(o.lang, "de");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.seed, 9u);
    EXPECT_FALSE(o.connected);
    EXPECT_FALSE(o.audio);
    EXPECT_EQ(o.newsBase, "https://news.example/appnews/");
    EXPECT_TRUE(o.touchTest);
}

TEST(HostOptionsTest, DefaultsAnswerLikeTheAndroidBuild) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(ParseHostOptions({}, &o, &error));
    EXPECT_EQ(o.store, "gp");
    // A width of 0 means that no size was given; --size itself refuses a side of 0 or 63.
    EXPECT_EQ(o.width, 0);
    EXPECT_EQ(o.indentTop + o.indentBottom, 0);
    EXPECT_TRUE(o.connected);
    EXPECT_FALSE(o.touchTest);
}

TEST(HostOptionsTest, RejectsBadInput) {
    // Each entry is a command line of its own: an unknown name, a missing value, a wrong
    // separator, a number out of range or a web address that is not http.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--size"},
        {"--size", "640"},
        {"--size", "0x960"},
        {"--size", "64ax9"},
        {"--size", "63x960"},
        {"--dpi", "0"},
        {"--dpi", "-3"},
        {"--store", "appstore"},
        {"--lang", "deu"},
        {"--lang", "DE"},
        {"--indents", "1;2"},
        {"--indents", "70000,0"},
        {"--script", "x"},
        {"--font-size", ""},
        {"--frames", "ten"},
        {"--frames", "0"},
        {"--news-base", "file:///etc/"},
        {"--news-base", "market://details?id=x"},
    };
    for (const auto& args : bad) {
        // Both are new for each entry, so a leftover message cannot satisfy the check that the
        // error is not empty.
        HostOptions o;
        std::string error;
        EXPECT_FALSE(ParseHostOptions(args, &o, &error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(HostOptionsTest, HelpNamesEveryOption) {
    const std::string help = HostUsage();
    for (const char* name : {"--size", "--data", "--assets", "--dpi", "--font-size", "--store", "--indents",
                             "--lang", "--headless", "--script", "--version", "--help"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name;
    }
    // The version text must begin with the program name and a blank; finding the name further on
    // would not do.
    EXPECT_EQ(HostVersion().rfind("tintwell ", 0), 0u);
}

// A frame costs its whole area on every frame: a window larger than a 4K display is refused, with the bound.
TEST(HostOptionsTest, SizeIsCappedWithAClearMessage) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(ParseHostOptions({"--size", "4096x4096"}, &o, &error)) << error;
    EXPECT_EQ(o.width, MAX_WINDOW_SIDE);
    // One side of 4097 is enough to be refused, even when the other is small and the area is below
    // 4096x4096.
    for (const char* size : {"16384x16384", "4097x960", "640x4097"}) {
        HostOptions big;
        EXPECT_FALSE(ParseHostOptions({"--size", size}, &big, &error)) << size;
        EXPECT_NE(error.find("4096x4096"), std::string::npos) << size << ": " << error;
    }
}

}  // namespace
}  // namespace tintwell

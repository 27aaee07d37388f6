/*
 * Checks how HeadlessScript::Parse turns a script text into a list of steps, or into one message
 * that names the line at fault. Good scripts are compared step by step through kind, numbers,
 * text, key and line; bad ones through the start of their message. Nothing is run here, so no host
 * is needed.
 */
#include "HeadlessScript.h"

#include "KIV_KeyCodes.h"

#include <gtest/gtest.h>

namespace Tintwell {
namespace {

using Kind = ScriptStep::Kind;

// The text mixes both line endings, a tab, leading blanks, trailing comments and a last line
// without an ending. Seventeen lines give fifteen steps, since the comment and the blank line
// yield none.
TEST(HeadlessScriptTest, ReadsEveryStepWithItsArgumentsAndLine) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(
        HeadlessScript::Parse("# comment\r\n"
                              "wait 0.5\r\n"
                              "  down\t10 -20.5   # trailing\n"
                              "move 1 2\nup\ncancel\ntap 3 4\nback\n\n"
                              "background\npause\nforeground\nresume\n"
                              "lang de\nshot out/a.png\nreload\nquit",
                              &steps, &error))
        << error;
    // Background and Foreground stand twice because pause and resume are read as other words for
    // them.
    const std::vector<Kind> kinds = {Kind::Wait,       Kind::Down,       Kind::Move,       Kind::Up,
                                     Kind::Cancel,     Kind::Tap,        Kind::Back,       Kind::Background,
                                     Kind::Background, Kind::Foreground, Kind::Foreground, Kind::Language,
                                     Kind::Shot,       Kind::Reload,     Kind::Quit};
    ASSERT_EQ(steps.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(steps[i].kind, kinds[i]) << i;
    // A wait keeps its seconds in x, the field that holds the horizontal position for a point.
    EXPECT_EQ(steps[0].x, 0.5f);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].x, 10.0f);
    EXPECT_EQ(steps[1].y, -20.5f);
    EXPECT_EQ(steps[5].line, 7);
    EXPECT_EQ(steps[11].text, "de");
    EXPECT_EQ(steps[12].text, "out/a.png");
    EXPECT_EQ(steps[14].line, 17);
}

TEST(HeadlessScriptTest, AMalformedLineIsNamedWithWhatIsWrong) {
    // The error is only the beginning of the expected message, so most rows can leave out its
    // tail. The script is a std::string because one row is put together at run time.
    struct Case {
        std::string script;
        const char* error;
    };
    // Many rows sit just outside a limit: 3601 seconds, 63 and 4097 pixels, 201 characters of
    // text. Others look like numbers but are refused, such as nan, inf, 0x10 and 1e9.
    const Case cases[] = {
        {"wait 1\nfly 3\n", "line 2: unknown step \"fly\""},
        {"Wait 1\n", "line 1: unknown step \"Wait\""},
        {"\x1b[2Jx 1\n", "line 1: unknown step \"?[2Jx\""},  // no control bytes reach the terminal
        {"wait\n", "line 1: wait needs seconds from 0 to 3600"},
        {"wait -1\n", "line 1: wait needs"},
        {"wait 3601\n", "line 1: wait needs"},
        {"wait nan\n", "line 1: wait needs"},
        {"wait 1 2\n", "line 1: wait needs"},
        {"tap 1\n", "line 1: tap needs a point X Y in pixels"},
        {"down 1 2 move 3 4\n", "line 1: down needs a point"},  // one step a line
        {"down x 3\n", "line 1: down needs a point"},
        {"move 1 inf\n", "line 1: move needs a point"},
        {"tap 1e9 0\n", "line 1: tap needs a point"},
        {"tap 0x10 0\n", "line 1: tap needs a point"},
        {"\n\nlang deu\n", "line 3: lang needs two lower-case letters"},
        {"lang DE\n", "line 1: lang needs two"},
        {"lang d\xc3\n", "line 1: lang needs two"},
        {"shot a.jpg\n", "line 1: shot needs a file name ending in .png"},
        {"shot .png\n", "line 1: shot needs a file name"},
        {"shot\n", "line 1: shot needs a file name"},
        {"shot a\x01.png\n", "line 1: shot needs a file name"},
        {"shot a b.png\n", "line 1: shot needs a file name"},
        {"up 3\n", "line 1: up takes no arguments"},
        {"quit now\n", "line 1: quit takes no arguments"},
        {"dump\n", "line 1: dump needs a file name"},
        {"dump a b\n", "line 1: dump needs a file name"},
        {"tap-text\n", "line 1: tap-text needs the text of a button"},
        {"tap-text   # only a comment\n", "line 1: tap-text needs the text"},
        {"tap-text Play\x1bnow\n", "line 1: tap-text needs the text"},
        {"tap-text " + std::string(201, 'x') + "\n", "line 1: tap-text needs the text"},
        {"key\n", "line 1: key needs a key name"},
        {"key tab tab\n", "line 1: key needs a key name"},
        {"key Tab\n", "line 1: key needs a key name"},
        {"key f13\n", "line 1: key needs a key name"},
        {"key f0\n", "line 1: key needs a key name"},
        {"key shift+\n", "line 1: key needs a key name"},
        {"key shift+shift+tab\n", "line 1: key needs a key name"},
        {"key meta+a\n", "line 1: key needs a key name"},
        {"size 320\n", "line 1: size needs a width and a height in pixels from 64 to 4096"},
        {"size 63 320\n", "line 1: size needs a width and a height"},
        {"size 320 4097\n", "line 1: size needs a width and a height"},
        {"size 320.5 320\n", "line 1: size needs a width and a height"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so that a message from the row before cannot make this one pass.
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(HeadlessScript::Parse(c.script, &steps, &error)) << c.script;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.script << " gave " << error;
    }
}

TEST(HeadlessScriptTest, ReadsTheInspectionStepsWithTheirTextAndKey) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(
        HeadlessScript::Parse("dump out/home.txt\n"
                              "tap-text \t More  Games \r\n"
                              "tap-text Начать игру # a comment\n"
                              "key shift+tab\nkey enter\nkey escape\nkey ctrl+shift+z\nkey f11\nkey 6\n"
                              "size 4096 64\n",
                              &steps, &error))
        << error;
    // One dump, two tap-text, six key steps and one size.
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[9].kind, Kind::Size);
    EXPECT_EQ(steps[9].x, 4096.0f);
    EXPECT_EQ(steps[9].y, 64.0f);
    EXPECT_EQ(steps[0].kind, Kind::Dump);
    EXPECT_EQ(steps[0].text, "out/home.txt");
    // The blanks, the tab and the carriage return around the text are stripped; a trailing comment
    // is cut off as well, as the next label shows.
    EXPECT_EQ(steps[1].kind, Kind::TapText);
    EXPECT_EQ(steps[1].text, "More  Games");  // the blanks inside are the text's own
    EXPECT_EQ(steps[2].text, "Начать игру");
    using Kiv::KeyCodes;
    // A key is one number with the modifiers or-ed in. Escape reads as BACK, f11 is F1 + 10, and a
    // letter or digit stands for its own character code.
    const int keys[] = {KeyCodes::SHIFT | KeyCodes::TAB,        KeyCodes::ENTER,   KeyCodes::BACK,
                        KeyCodes::CTRL | KeyCodes::SHIFT | 'z', KeyCodes::F1 + 10, '6'};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        // The key steps follow the dump and the two tap-text steps, hence the 3.
        EXPECT_EQ(steps[3 + i].kind, Kind::Key);
        EXPECT_EQ(steps[3 + i].key, keys[i]) << i;
        // The name made from a code must read back as the same code, modifiers included.
        EXPECT_EQ(KeyCodes::FromName(KeyCodes::Name(keys[i])), keys[i]) << KeyCodes::Name(keys[i]);
    }
}

// A lone carriage return and a comment mark at the very end of the text count as empty too, and
// parsing reports success with no steps.
TEST(HeadlessScriptTest, EmptyAndCommentOnlyScriptsHaveNoSteps) {
    for (const char* script : {"", "\n\n", "# only a comment\n   \t\r\n#", "\r"}) {
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_TRUE(HeadlessScript::Parse(script, &steps, &error)) << error;
        EXPECT_TRUE(steps.empty());
    }
}

// The word of 1000 letters is shown only up to MAX_SHOWN and then marked with dots. The full
// message is compared here, so a new step name in its list has to be added to this test.
TEST(HeadlessScriptTest, ALongBadWordIsShownCut) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_FALSE(HeadlessScript::Parse(std::string(1000, 'z'), &steps, &error));
    EXPECT_EQ(error,
              "line 1: unknown step \"" + std::string(HeadlessScript::MAX_SHOWN, 'z') +
                  "...\" (wait, down, move, up, cancel, tap, back, background, foreground, lang, shot, "
                  "reload, quit, dump, tap-text, key, size)");
}

}  // namespace
}  // namespace Tintwell

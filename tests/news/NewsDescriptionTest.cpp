/*
 * Tests how a plain-text news description becomes a NewsDescription, and how a bad one is refused.
 * The fixture's Read() passes the text and the directory of the fixture pictures to
 * NewsDescriptionReader and keeps the result and the error text as members, which the tests then
 * inspect. One test reads a good text; the other puts single bad lines around that same text and
 * looks for the reason in the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "KIV_Library.h"
#include "KIV_NewsDescription.h"

namespace {

using Tintwell::NewsDescription;
using Tintwell::NewsDescriptionReader;

class NewsDescriptionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Kiv::_InitLibrary(); }

    bool Read(const std::string& text) {
        return NewsDescriptionReader::Read(text, std::string(KIV_SOURCE_DIR) + "/tests/online/fixtures",
                                           &description, &error);
    }

    NewsDescription description;
    std::string error;
};

// Carries edge cases along with the plain ones: a comment line, blanks after a message, a '#'
// inside a link, and target games given once by name and once by number.
constexpr const char* GOOD =
    "# Rivetrun launch\n"
    "audience Tintwell\n"
    "stores gp sam\n"
    "subject Rivetrun\n"
    "id 9\n"
    "targets Tintwell 4\n"
    "message en Rivetrun is out: bolt the girders!   \n"
    "message de Rivetrun ist da!\n"
    "link en https://example.org/rivetrun#play\n"
    "picture picture.png\n"
    "picture large picture.png\n";

TEST_F(NewsDescriptionTest, AGoodDescriptionGivesTheItemAndItsFiles) {
    ASSERT_TRUE(Read(GOOD)) << error;
    const Tintwell::NewsItem& item = description.item;
    EXPECT_EQ(description.audience, "Tintwell");
    EXPECT_EQ(description.stores, (std::vector<std::string>{"gp", "sam"}));
    EXPECT_EQ(item.subject, 3);
    EXPECT_EQ(item.newsId, 9);
    // The name Tintwell became 2, while the number 4 was taken as it stands.
    EXPECT_EQ(item.targets, (std::vector<int>{2, 4}));
    ASSERT_EQ(item.messages.size(), 2u);
    EXPECT_EQ(item.messages[0].text, "Rivetrun is out: bolt the girders!");
    EXPECT_EQ(item.messages[1].language, 3);
    ASSERT_EQ(item.links.size(), 1u);
    EXPECT_EQ(item.links[0].text, "https://example.org/rivetrun#play") << "a '#' inside a line is no comment";
    for (const auto& picture : item.pictures)
        EXPECT_FALSE(picture.empty());
}

// Each row adds one bad line before the good description (or, for what only the whole item shows, after
// it); the error names the line and the reason.
TEST_F(NewsDescriptionTest, WhatTheGameWouldRefuseIsRefusedWithItsLine) {
    const struct {
        std::string line;
        const char* reason;
    } cases[] = {
        {"colour red", "line 1: unknown statement"},
        {"subject Nobody", "line 1: unknown game"},
        {"id 256", "line 1: the id must be"},
        {"id-width 1", "line 1: the id width"},
        {"stores gp none", "line 1: unknown store"},
        {"message xx Hello", "line 1: unknown language"},
        {"message en \xc3\x28", "line 1: the message is not valid UTF-8"},
        {"message en " + std::string(1024, 'a'), "line 1: the text must have"},
        {"link en javascript:alert(1)", "line 1: the link is not"},
        {"link en https://exa mple.org/", "line 1: the link is not"},
        {"picture missing.png", "line 1: cannot read the picture"},
        {"subject Tintwell", "about the game it is for"},
        {"targets Glassfall", "leave out the game"},
    };
    for (const auto& c : cases) {
        const bool wholeItem = !std::string(c.reason).starts_with("line");
        EXPECT_FALSE(Read(wholeItem ? GOOD + c.line + "\n" : c.line + "\n" + GOOD)) << c.line;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
    }
    // No single line is bad here; only the end of the text shows that a message is missing.
    EXPECT_FALSE(Read("audience all\nsubject Rivetrun\nid 3\n"));
    EXPECT_NE(error.find("at least one message"), std::string::npos) << error;
}

}  // namespace

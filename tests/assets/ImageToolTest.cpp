// The image tool's own parts: the image-list reader's checks (the kernel's), the writer's reproducible
// output, the page packer, the loose-name rule and the scrambling round trip.
#include <gtest/gtest.h>

#include <numeric>

#include "AssetFolder.h"
#include "Manifest.h"
#include "Packer.h"

namespace Tintwell::Art::Testing {
namespace {

// Compares how many errors and items each text yields. The two counts are separate because a
// flagged line may still give an item: a negative x is reported and kept (1, 1), while a line
// short of a field is reported and dropped (1, 0).
TEST(ImageList, ReaderFlagsWhatTheKernelStopsOn) {
    struct Case {
        const char* text;
        std::size_t errors;
        std::size_t items;
    };
    const Case cases[] = {
        {"@p.png\nstar@10@20@64@48\n", 0, 1},
        {"\xEF\xBB\xBF@p.png\r\n\r\nstar@10@20@64@48\rdot@0@0@1@1", 0, 2},  // BOM, CRLF, CR, empty lines
        {"star@10@20@64@48\n@p.png\n", 1, 0},                               // item before the first page
        {"@p.png\nstar@10@20@64\n", 1, 0},                                  // fourth '@' missing
        {"@p.png\nstar@-1@0@4@4\n", 1, 1},                                  // negative x
        {"@p.png\nstar@0@0@0@4\n", 1, 1},                                   // zero width
        {"@p.png\nstar@0@0@4@x\n", 1, 1},                                   // no digits read as 0
        {"@p.png\nstar@ 7abc@+3@4@4\n", 0, 1},  // atoi: blanks, sign, trailing text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedList parsed = ParseImageList(c.text);
        EXPECT_EQ(parsed.errors.size(), c.errors);
        EXPECT_EQ(parsed.items.size(), c.items);
    }
    // The counts above cannot show the numbers read, so the last case is parsed again for its
    // values: " 7abc" gives 7 and "+3" gives 3.
    const ParsedList atoi = ParseImageList("@p.png\nstar@ 7abc@+3@4@4\n");
    EXPECT_EQ(atoi.items[0].x, 7);
    EXPECT_EQ(atoi.items[0].y, 3);
    EXPECT_EQ(atoi.items[0].page, "p.png");
}

// The items go in with page b.png first and beta before alpha. The expected text follows the page
// order of the first argument and sorts by name within a page, so the output does not depend on
// the order of the items.
TEST(ImageList, WriterSortsItemsPerPageAndReadsBack) {
    const std::vector<ListItem> items = {
        {"b.png", "zeta", 1, 2, 3, 4}, {"a.png", "beta", 5, 6, 7, 8}, {"a.png", "alpha", 9, 10, 11, 12}};
    const std::string text = WriteImageList({"a.png", "b.png"}, items);
    EXPECT_EQ(text, "@a.png\nalpha@9@10@11@12\nbeta@5@6@7@8\n@b.png\nzeta@1@2@3@4\n");
    const ParsedList back = ParseImageList(text);
    EXPECT_TRUE(back.errors.empty());
    EXPECT_EQ(back.pages, (std::vector<std::string>{"a.png", "b.png"}));
    ASSERT_EQ(back.items.size(), 3u);
    EXPECT_EQ(back.items[2].name, "zeta");
}

TEST(Packer, PlacesWithoutOverlapOnEveryPageAndReportsWhatCannotFit) {
    std::vector<Rect> sizes;
    // The sizes vary without random numbers, so each run packs the same set; i = 1 gives 57x63.
    // None is over 109 wide or 79 high, so each fits a 256x256 page.
    for (int i = 0; i < 40; ++i)
        sizes.push_back({0, 0, 20 + (i * 37) % 90, 10 + (i * 53) % 70});
    sizes.push_back({0, 0, 300, 10});  // wider than a page
    const std::vector<Placement> placed = PackPages(sizes, 3, 256, 256);
    // Results stand in the order of the input, so the last one belongs to the 300-wide rectangle;
    // page -1 marks it as not placed.
    EXPECT_EQ(placed.back().page, -1);
    std::vector<int> perPage(3, 0);
    for (std::size_t i = 0; i + 1 < placed.size(); ++i) {
        const Placement& a = placed[i];
        // This must stop the test, since a page of -1 would index perPage out of range on the next
        // line.
        ASSERT_GE(a.page, 0) << i;
        ++perPage[a.page];
        EXPECT_EQ(a.rect.w, sizes[i].w);
        EXPECT_LE(a.rect.x + a.rect.w, 256);
        EXPECT_LE(a.rect.y + a.rect.h, 256);
        for (std::size_t j = i + 1; j + 1 < placed.size(); ++j) {
            const Placement& b = placed[j];
            if (a.page != b.page) continue;
            // Touching edges count as apart: a rectangle that ends at x = 57 may have a neighbour
            // starting at 57.
            const bool apart = a.rect.x + a.rect.w <= b.rect.x || b.rect.x + b.rect.w <= a.rect.x ||
                               a.rect.y + a.rect.h <= b.rect.y || b.rect.y + b.rect.h <= a.rect.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    for (int n : perPage)
        EXPECT_GT(n, 0);
}

// The cases take each way through ParseLooseName: a last underscore followed by two positive
// numbers, an underscore with no 'x' after it, no underscore, and a zero width, which leaves
// "odd_0x5" whole.
TEST(LooseNames, SizeComesFromTheLastUnderscoreAndBothNumbersMustBePositive) {
    struct Case {
        const char* file;
        const char* shortName;
        int w, h;
    };
    const Case cases[] = {
        {"bk_atlantida_480x480.jpg", "bk_atlantida", 480, 480},
        {"preload_progress_panel_216x10.png", "preload_progress_panel", 216, 10},
        {"particle_stars.png", "particle_stars", -1, -1},
        {"social.png", "social", -1, -1},
        {"odd_0x5.png", "odd_0x5", -1, -1},
    };
    for (const Case& c : cases) {
        const LooseName n = ParseLooseName(c.file);
        EXPECT_EQ(n.shortName, c.shortName) << c.file;
        EXPECT_EQ(n.width, c.w) << c.file;
        EXPECT_EQ(n.height, c.h) << c.file;
    }
    // The manifest's loose files read back to their own sizes.
    for (const ResolutionClass& rc : ResolutionClasses()) {
        for (const ImageEntry& e : Manifest()) {
            for (const Variant& v : e.variants(rc)) {
                // Only loose variants have a file name of their own to read back; the others are
                // passed over.
                if (v.storage != Storage::LoosePng && v.storage != Storage::LooseJpg) continue;
                const LooseName n = ParseLooseName(v.LooseFileName(e.name));
                EXPECT_EQ(n.shortName, e.name);
                EXPECT_EQ(n.width, v.width);
                EXPECT_EQ(n.height, v.height);
            }
        }
    }
}

TEST(Scrambling, RoundTripsEveryLengthAndChangesTheBytes) {
    for (std::size_t size : {0u, 1u, 255u, 256u, 65537u, 70000u}) {
        std::vector<std::uint8_t> plain(size);
        // The byte values start at 7 and wrap, so index 249 holds 0 and the longer buffers contain
        // each byte value.
        std::iota(plain.begin(), plain.end(), std::uint8_t{7});
        std::vector<std::uint8_t> bytes = plain;
        Kiv::ResourceScrambling::Scramble(bytes.data(), bytes.size());
        // An empty buffer has nothing to change, so a difference is only demanded above 16 bytes,
        // which here means from 255 on.
        if (size > 16) {
            EXPECT_NE(bytes, plain);
        }
        // Both calls work in place on the same buffer, so it must now equal the untouched copy.
        Kiv::ResourceScrambling::Unscramble(bytes.data(), bytes.size());
        EXPECT_EQ(bytes, plain) << size;
    }
}

}  // namespace
}  // namespace Tintwell::Art::Testing

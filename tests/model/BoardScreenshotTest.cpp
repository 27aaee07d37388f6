// Shipped levels drawn by the real board view in the headless renderer: one level of each board size at each
// of the four resolution classes, and one frame in the middle of a step's flow, compared with goldens made
// by the same software renderer.
#include <string>

#include "BoardViewSupport.h"
#include "KIV_Package.h"
#include "KIV_PackageManager.h"

namespace ModelTest {
namespace {

struct ShippedLevel {
    const char* pack;
    int index;
    const char* why;
};

// One level of each board size, chosen to show holes and empty cells where a size has them.
const ShippedLevel LEVELS[] = {
    {"LULA", 0, "6 x 6, the tutorial"},
    {"PEMBINA", 2, "7 x 7 with a hole"},
    {"HIBERNIA", 0, "8 x 8 with holes"},
    {"HASSI", 1, "9 x 9 with holes"},
    {"CANTARELL", 1, "10 x 10 with empty cells"},
    {"TENGIZ", 1, "11 x 11 with holes"},
    {"ATLANTIDA", 0, "12 x 12, the largest, with holes"},
};

const int CLASSES[][2] = {{240, 360}, {320, 480}, {640, 960}, {1280, 1920}};

class BoardScreenshotTest : public BoardViewTest {
protected:
    void TearDown() override {
        Tintwell::PackageManager::_ResetShared();
        BoardViewTest::TearDown();
    }

    // The level on a board as wide as the window allows, as the play screen sizes it.
    Tintwell::GameLayer* ShowLevel(const ShippedLevel& shipped) {
        if (!Tintwell::PackageManager::Shared()) packs = new Tintwell::PackageManager();
        Tintwell::Package* pack = packs->FindPackage(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create(shipped.pack)));
        Kiv::Ptr<Tintwell::Puzzle> level = pack->LoadPuzzle(shipped.index);
        Tintwell::GameLayer* board = AddBoard();
        const double w = GetWindow()->GetWidth();
        const double h = GetWindow()->GetHeight();
        board->SetOptimalSize(w, 0.7 * h, level);
        board->SetLocation((w - board->Kiv::Layer::GetWidth()) / 2, 0.15 * h);
        board->Initialize(level, nullptr);
        return board;
    }

    static std::string Name(const ShippedLevel& shipped, const int (&size)[2]) {
        return "board-" + std::to_string(size[0]) + "x" + std::to_string(size[1]) + "-" + shipped.pack +
               ".png";
    }

    Kiv::Ptr<Tintwell::PackageManager> packs;
};

TEST_F(BoardScreenshotTest, OneLevelOfEachSizeAtEachResolutionClassMatchesItsGolden) {
    for (const auto& size : CLASSES) {
        Launch(size[0], size[1]);
        for (const ShippedLevel& shipped : LEVELS) {
            SCOPED_TRACE(shipped.why);
            Kiv::Ptr<Tintwell::GameLayer> board = ShowLevel(shipped);
            ExpectGolden(Shot(Name(shipped, size)), Name(shipped, size));
            GetWindow()->RemoveLayer(board);
        }
        Tintwell::PackageManager::_ResetShared();
        packs = nullptr;
    }
}

TEST_F(BoardScreenshotTest, AStepHalfwayThroughItsFlowMatchesItsGolden) {
    Launch(640, 960);
    Tintwell::GameLayer* board = ShowLevel(LEVELS[6]);
    // A few steps of the solution first, so that the drops cover a region larger than the S marker.
    Tintwell::Puzzle* level = board->GetPuzzle();
    for (int i = 0; i < 4; ++i)
        ASSERT_GT(board->MakeStep(level->GetSolutionStep(i), false), 0);
    ASSERT_GT(board->MakeStep(level->GetSolutionStep(4), true), 0);
    board->OnTimer(0.125);
    ASSERT_DOUBLE_EQ(board->GetFlowProgress(), 0.5);
    ExpectGolden(Shot("board-640x960-flow.png"), "board-640x960-flow.png");
}

TEST_F(BoardScreenshotTest, ColourSymbolsOnTheLargestBoardAtTwoClassesMatchTheirGoldens) {
    for (const auto& size : {CLASSES[1], CLASSES[2]}) {
        Launch(size[0], size[1]);
        Tintwell::GameLayer* board = ShowLevel(LEVELS[6]);
        board->SetSymbolsVisible(true);
        Tintwell::Puzzle* level = board->GetPuzzle();
        ASSERT_GT(board->MakeStep(level->GetSolutionStep(0), true), 0);
        board->OnTimer(0.125);
        const std::string name =
            "board-" + std::to_string(size[0]) + "x" + std::to_string(size[1]) + "-symbols.png";
        ExpectGolden(Shot(name), name);
        Tintwell::PackageManager::_ResetShared();
        packs = nullptr;
    }
}

}  // namespace
}  // namespace ModelTest

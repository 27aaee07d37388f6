/*
 * Runs the program in a headless host for a test, opens levels in it, and works out step sequences
 * that win or lose. SetUp only prepares the data folder, so a test calls Launch before it uses the
 * window, a scene or a tap. The host lives from Launch to Quit while the folder stays until
 * TearDown, which is how Restart finds what the previous run saved. Taps are computed from layer
 * positions and sent through the host, followed by simulated time for their effect. The sequence
 * functions at the end need no host: they try steps on a board of their own.
 */
#include "GameSceneFixture.h"

#include <algorithm>
#include <climits>

#include "HeadlessKernel.h"
#include "KIV_Device.h"
#include "KIV_GameLayer.h"
#include "KIV_MainWindow.h"
#include "KIV_PackageManager.h"
#include "KIV_Point.h"

namespace KivTest {

namespace fs = std::filesystem;
using namespace Tintwell;

void GameSceneFixture::SetUp() {
    data = FreshDataFolder("kiv-game-scene");
}

void GameSceneFixture::TearDown() {
    // Quitting saves into the data folder, so it has to come before the folder is removed.
    Quit();
    fs::remove_all(data);
}

bool GameSceneFixture::Launch(int w, int h) {
    width = w;
    height = h;
    host = std::make_unique<HeadlessHost>();
    if (!LaunchKernel(*host, HeadlessOptions(w, h, ShippedAssets(), data))) return false;
    // Goes on as soon as preloading is done and gives up after two simulated seconds. The result
    // is judged only after the extra half second below.
    for (double waited = 0; !Kiv::Device::IsPreloadingCompleted() && waited < 2; waited += FRAME)
        host->Advance(FRAME);
    host->Advance(0.5);
    return Kiv::Device::IsPreloadingCompleted() && MainWindow::Shared() != nullptr;
}

bool GameSceneFixture::Restart() {
    Quit();
    return Launch(width, height);
}

void GameSceneFixture::Quit() {
    // Without a host this does nothing, so TearDown may follow a test that has already quit or
    // never launched.
    if (!host) return;
    host->Quit();
    host.reset();
}

Package* GameSceneFixture::Pack(int index) {
    return PackageManager::Shared()->GetPackage(index);
}

Package* GameSceneFixture::PackNamed(const char* name) {
    return PackageManager::Shared()->FindPackage(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create(name)));
}

GameScene* GameSceneFixture::Open(Package* pack, int number) {
    Kiv::Ptr<Puzzle> level = pack->LoadPuzzle(number);
    // The scene's constructor gets only the window, so the level must be set as the new puzzle
    // before the scene is made.
    GameScene::StartNewPuzzle(level, nullptr);
    MainWindow::Shared()->ShowScene(Kiv::Ptr<GameScene>(new GameScene(MainWindow::Shared())));
    WaitUntilPlayable();
    return Scene();
}

void GameSceneFixture::WaitUntilPlayable() {
    for (double waited = 0; waited < 20; waited += FRAME) {
        // Fetched anew each frame, since the shown scene can change while waiting and is null here
        // as long as it is not a play screen.
        GameScene* scene = Scene();
        if (scene && !scene->IsSceneAnimating() && !scene->IsIntroRunning() && !scene->IsIgnoringTouches() &&
            !MainWindow::Shared()->IsTransitionRunning()) {
            // The colour buttons slide up and the top buttons fade back in after the intro.
            host->Advance(SETTLE_SECONDS);
            return;
        }
        host->Advance(FRAME);
    }
    // This marks the test failed but does not stop it, so the caller continues with whatever scene
    // is shown.
    ADD_FAILURE() << "the play screen did not become playable";
}

GameScene* GameSceneFixture::Scene() {
    return dynamic_cast<GameScene*>(MainWindow::Shared()->GetScene());
}

void GameSceneFixture::CenterOf(Kiv::Layer* layer, float* x, float* y) {
    Kiv::Ptr<Kiv::Point> offset = layer->GetOffsetFromParent(nullptr);
    *x = static_cast<float>(offset->GetX() + layer->GetWidth() / 2);
    *y = static_cast<float>(offset->GetY() + layer->GetHeight() / 2);
}

void GameSceneFixture::Tap(Kiv::Layer* layer) {
    float x = 0, y = 0;
    CenterOf(layer, &x, &y);
    host->Tap(x, y);
}

void GameSceneFixture::Press(int color) {
    Tap(Scene()->GetColorButton(color));
    host->Advance(0.3);
}

void GameSceneFixture::TapCell(int x, int y) {
    GameLayer* board = Scene()->GetBoard();
    Kiv::Ptr<Kiv::Point> offset = board->GetOffsetFromParent(nullptr);
    const double c = board->GetCellSize();
    // The half cell aims at the cell's centre: with cells of 24 and the board's left edge at 100,
    // column 2 is tapped at 100 + 2.5 * 24 = 160.
    host->Tap(static_cast<float>(offset->GetX() + (x + 0.5) * c),
              static_cast<float>(offset->GetY() + (y + 0.5) * c));
    host->Advance(0.3);
}

// Takes a SoundCount() from earlier as its start. The effect is matched as a part of the recorded
// call, so "water" counts each PlayEffect call containing it.
int GameSceneFixture::SoundsSince(size_t from, const std::string& effect) const {
    const std::vector<std::string>& calls = host->Sounds();
    int n = 0;
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].starts_with("PlayEffect") && calls[i].find(effect) != std::string::npos) ++n;
    return n;
}

std::string StepText(int steps, int length) {
    return "Step: " + std::to_string(steps) + "/" + std::to_string(length);
}

namespace {

// Plays steps on a fresh board of the rules alone: the number of accepted steps before the first refused
// one, and whether the board was won with the last step and not before.
bool WinsExactlyAtEnd(Puzzle* puzzle, const std::vector<int>& steps) {
    Kiv::Ptr<GameLayer> rules = new GameLayer();
    rules->Initialize(puzzle, nullptr);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Checked before each step, so a sequence whose third of four steps already fills the
        // board is rejected.
        if (rules->IsAllBoardFilled()) return false;
        if (rules->MakeStepInternal(steps[i], false, false) == 0) return false;
    }
    return rules->IsAllBoardFilled();
}

// Tries each colour at each position and recurses for the remaining extras. On success the steps
// stay extended; on failure each insertion is undone, leaving the vector as it came. The work
// multiplies with each extra: 10 steps and 5 colours give 11 * 5 = 55 tries for one, up to 55 * 60
// = 3300 for two.
bool Extend(Puzzle* puzzle, std::vector<int>& steps, int extra) {
    if (extra == 0) return WinsExactlyAtEnd(puzzle, steps);
    for (size_t at = 0; at <= steps.size(); ++at) {
        for (int color = 0; color < puzzle->GetColorCount(); ++color) {
            steps.insert(steps.begin() + static_cast<long>(at), color);
            if (Extend(puzzle, steps, extra - 1)) return true;
            steps.erase(steps.begin() + static_cast<long>(at));
        }
    }
    return false;
}

}  // namespace

std::vector<int> WinningSequence(Puzzle* puzzle, int count) {
    std::vector<int> steps(puzzle->GetSolution()->begin(), puzzle->GetSolution()->end());
    const int extra = count - static_cast<int>(steps.size());
    // A count below the stored solution's length gives an empty result; an equal count only checks
    // that the solution wins.
    if (extra < 0 || !Extend(puzzle, steps, extra)) return {};
    return steps;
}

std::vector<int> LosingSequence(Puzzle* puzzle, int count) {
    Kiv::Ptr<GameLayer> rules = new GameLayer();
    rules->Initialize(puzzle, nullptr);
    std::vector<int> steps;
    for (int i = 0; i < count; ++i) {
        int best = -1;
        int fewest = INT_MAX;
        for (int color = 0; color < puzzle->GetColorCount(); ++color) {
            Kiv::Ptr<GameState> before = rules->GetState();
            const int absorbed = rules->MakeStepInternal(color, false, false);
            const bool won = rules->IsAllBoardFilled();
            // Puts back the state from before the trial, so each colour is tried from the same
            // position.
            rules->Initialize(puzzle, before);
            // Refused and winning colours are passed over, and a tie keeps the lower colour: with
            // 0, 5, 2 and 2 cells absorbed, colour 2 is taken.
            if (absorbed > 0 && !won && absorbed < fewest) {
                best = color;
                fewest = absorbed;
            }
        }
        // Earlier choices are not revisited, so an empty result means this greedy path got stuck,
        // not that no losing sequence exists.
        if (best < 0) return {};
        rules->MakeStepInternal(best, false, false);
        steps.push_back(best);
    }
    return steps;
}

}  // namespace KivTest

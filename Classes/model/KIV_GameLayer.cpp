#include "KIV_GameLayer.h"

namespace Tintwell {

namespace {

// Neighbour order of the flood and of the possible-steps scan: left, right, up, down.
constexpr int NEIGHBOUR_COUNT = 4;
constexpr int NEIGHBOUR_DX[NEIGHBOUR_COUNT] = {-1, 1, 0, 0};
constexpr int NEIGHBOUR_DY[NEIGHBOUR_COUNT] = {0, 0, -1, 1};

}  // namespace

GameLayer::GameLayer() : history(new Kiv::Array<UndoRecord*>()) {}

void GameLayer::Initialize(Puzzle* newPuzzle, GameState* state) {
    KIV_ASSERT(newPuzzle != nullptr);
    CancelAnimations();
    puzzle = newPuzzle;
    width = puzzle->GetWidth();
    height = puzzle->GetHeight();
    colorCount = puzzle->GetColorCount();
    board = new Kiv::FixedArray2<int>(width, height);
    sources = new Kiv::FixedArray2<bool>(width, height);
    history = new Kiv::Array<UndoRecord*>();
    redoPos = 0;
    elapsed = 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++)
            board->SetAt(x, y, puzzle->GetCell(x, y));
    }
    // The region starts as the source cell alone, even beside cells of its own colour.
    sources->SetAt(puzzle->GetSourceX(), puzzle->GetSourceY(), true);
    if (state) {
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                board->SetAt(x, y, state->GetBoard()->GetAt(x, y));
                sources->SetAt(x, y, state->GetSources()->GetAt(x, y));
            }
        }
        // The records are shared with the state: a record never changes once made.
        Kiv::Array<UndoRecord*>* saved = state->GetHistory();
        if (saved->GetCount() > 0) history->AddRange(saved, 0, saved->GetCount());
        redoPos = state->GetRedoPos();
        elapsed = state->GetElapsedTime();
    }
    UpdateCellLayers();
    completed = CheckIfGameIsCompleted();
}

void GameLayer::SetSite(GameLayerSite* newSite) {
    KIV_ASSERT(newSite != nullptr);
    site = new Kiv::BlindRef<GameLayerSite>(newSite);
}

int GameLayer::MakeStep(int color, bool animate) {
    int total = MakeStepInternal(color, true, animate);
    if (completed || !CheckIfGameIsCompleted()) return total;
    completed = true;
    if (site) {
        Kiv::Ptr<GameLayerSite> listener = site->GetObject();
        listener->OnGameCompleted();
    }
    return total;
}

int GameLayer::MakeStepInternal(int color, bool record, bool animate) {
    KIV_ASSERT(color >= 0 && color < colorCount);
    CancelAnimations();
    Kiv::Ptr<Kiv::FixedArray2<bool>> before = sources->Copy();
    // Every region cell holds the region colour, and the source cell is always one of them.
    int colorOld = board->GetAt(puzzle->GetSourceX(), puzzle->GetSourceY());
    int total = Flood(sources, color);
    if (total == 0) return 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (sources->GetAt(x, y)) board->SetAt(x, y, color);
        }
    }
    if (record) {
        // A new step discards the undone steps after it.
        if (redoPos < history->GetCount()) history->RemoveRange(redoPos, history->GetCount() - redoPos);
        history->Add(new UndoRecord(colorOld, color, before));
        redoPos = history->GetCount();
    }
    // The cells that change colour are those of the old region.
    if (animate) {
        PrepareChangedCells(before, color);
    } else {
        UpdateCellLayers();
    }
    return total;
}

int GameLayer::Flood(Kiv::FixedArray2<bool>* region, int color) const {
    int total = 0;
    int added;
    do {
        added = 0;
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                if (!region->GetAt(x, y)) continue;
                for (int n = 0; n < NEIGHBOUR_COUNT; n++) {
                    int nx = x + NEIGHBOUR_DX[n];
                    int ny = y + NEIGHBOUR_DY[n];
                    if (GetCell(nx, ny) != color || region->GetAt(nx, ny)) continue;
                    // Joins at once, so it spreads further when this pass reaches it.
                    region->SetAt(nx, ny, true);
                    added++;
                }
            }
        }
        total += added;
    } while (added > 0);
    return total;
}

bool GameLayer::Undo(bool animate) {
    CancelAnimations();
    if (redoPos <= 0) return false;
    redoPos--;
    UndoRecord* r = history->GetAt(redoPos);
    Kiv::FixedArray2<bool>* restored = r->GetSources();
    // The absorbed cells already held the chosen colour, so repainting the old region restores the board.
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (restored->GetAt(x, y)) board->SetAt(x, y, r->GetColorOld());
        }
    }
    sources = restored->Copy();
    if (animate) {
        PrepareChangedCells(sources, r->GetColorOld());
    } else {
        UpdateCellLayers();
    }
    return true;
}

bool GameLayer::Redo(bool animate) {
    CancelAnimations();
    if (redoPos >= history->GetCount()) return false;
    UndoRecord* r = history->GetAt(redoPos);
    redoPos++;
    MakeStepInternal(r->GetColorNew(), false, animate);
    return true;
}

int GameLayer::GetPossibleStepsMask() const {
    int mask = 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (!sources->GetAt(x, y)) continue;
            int regionColor = board->GetAt(x, y);
            for (int n = 0; n < NEIGHBOUR_COUNT; n++) {
                int c = GetCell(x + NEIGHBOUR_DX[n], y + NEIGHBOUR_DY[n]);
                if (c != regionColor && c >= 0 && c < colorCount) mask |= 1 << c;
            }
        }
    }
    return mask;
}

bool GameLayer::CanMakeStepFromBoard(int x, int y) const {
    KIV_ASSERT(IsOnBoard(x, y));
    if (sources->GetAt(x, y)) return false;
    int c = board->GetAt(x, y);
    if (c < 0 || c >= colorCount) return false;
    Kiv::Ptr<Kiv::FixedArray2<bool>> grown = sources->Copy();
    return Flood(grown, c) > 0 && grown->GetAt(x, y);
}

bool GameLayer::IsAllBoardFilled() const {
    return board && GameState::IsOneColor(board, colorCount);
}

bool GameLayer::IsInitialState() const {
    if (!puzzle) return false;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (board->GetAt(x, y) != puzzle->GetCell(x, y)) return false;
        }
    }
    return true;
}

GameState* GameLayer::GetState() {
    KIV_ASSERT(puzzle);
    CancelAnimations();
    Kiv::Ptr<Kiv::Array<UndoRecord*>> copies = new Kiv::Array<UndoRecord*>();
    for (int i = 0; i < history->GetCount(); i++)
        copies->Add(history->GetAt(i)->Copy());
    return new GameState(board->Copy(), sources->Copy(), colorCount, copies, redoPos, elapsed);
}

int GameLayer::GetCell(int x, int y) const {
    return IsOnBoard(x, y) ? board->GetAt(x, y) : -1;
}

void GameLayer::SetCell(int x, int y, int code) {
    KIV_ASSERT(IsOnBoard(x, y));
    board->SetAt(x, y, code);
}

bool GameLayer::IsSource(int x, int y) const {
    KIV_ASSERT(IsOnBoard(x, y));
    return sources->GetAt(x, y);
}

void GameLayer::OnTimer(double dt) {
    if (!completed) elapsed += dt;
}

}  // namespace Tintwell

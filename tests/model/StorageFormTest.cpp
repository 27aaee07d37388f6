// The storage forms of levels, saved positions, history records and saved games: what they write, that
// they read back what they wrote, and that every invalid value is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "KIV_GameLayer.h"
#include "KIV_GameState.h"
#include "KIV_Integer.h"
#include "KIV_MemoryStorage.h"
#include "KIV_PuzzleWithState.h"
#include "PackTestSupport.h"
#include "ProgressTestSupport.h"

namespace ModelTest {
namespace {

using Tintwell::GameState;
using Tintwell::Puzzle;
using Tintwell::PuzzleWithState;
using Tintwell::UndoRecord;
using Mutation = std::function<void(Kiv::Storage*)>;

// Makes a new Kiv::Str from the literal on each call, the type that the storage methods take for
// keys and texts.
Kiv::Str* S(const char* text) {
    return Kiv::Str::Create(text);
}

// One way to spoil a valid storage form. A loop builds a new valid form for each entry, applies
// change to it and expects Load to return null; name is printed when the load succeeds after all.
struct Case {
    const char* name;
    Mutation change;
};

// The helpers build on each other: StoredLevel saves Level, StoredState saves PlayedState, and
// StoredGame saves a level together with a state. Each call makes new objects, so a test can
// damage what it got without spoiling the form for the next case. The expected texts and indices
// in the tests are worked out from the one board in Level, so a change to it has to be carried
// through them.
class StorageFormTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Has to be set before a test calls Level, which attaches the level to this pack. The case
        // of the name matters: a level stored with the pack name Lula is expected to be refused.
        lula = Registry()->FindPackage(S("LULA"));
    }

    // Row 1 holds an empty cell and a hole; source (1, 0).
    Puzzle* Level() {
        // Four colours, A to D as codes 0 to 3, on a 5 by 5 board. The cell at (x, y) has index y
        // * 5 + x in the stored texts, so the source is index 1, the empty cell index 6 and the
        // hole index 7. The solution steps 2, 0, 3 are stored as CAD.
        Puzzle* level = MakePuzzle({"ABCDA", "B.#AB", "CDABC", "DABCD", "ABCDA"}, 4, 1, 0, {2, 0, 3});
        // The number has to stay below the pack's level count, 48 in the cases below, or the level
        // would not load back.
        level->SetMetaInfo(lula, 7);
        return level;
    }

    Kiv::MemoryStorage* StoredLevel() {
        Kiv::MemoryStorage* storage = new Kiv::MemoryStorage();
        Level()->Save(storage);
        return storage;
    }

    // The level after two steps (B, then C) and one undo.
    GameState* PlayedState() {
        // The state comes from real play, so its board, region and history agree with each other.
        // Step 0 turns the source from B to A, which joins it with the A at (0, 0); step 2 then
        // turns this region to C and is undone.
        Kiv::Ptr<Tintwell::GameLayer> board = new Tintwell::GameLayer();
        board->Initialize(Level(), nullptr);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        EXPECT_GT(board->MakeStep(0, false), 0);
        EXPECT_GT(board->MakeStep(2, false), 0);
        // Undo keeps the second record and only moves the redo position back to 1. The history
        // count, 2, and the position then differ, so a test can tell them apart.
        EXPECT_TRUE(board->Undo(false));
        // 42.75 is a sum of powers of two and so exact as a double, which lets the tests compare
        // it with EXPECT_EQ.
        board->SetElapsedTime(42.75);
        return board->GetState();
    }

    Kiv::MemoryStorage* StoredState() {
        Kiv::MemoryStorage* storage = new Kiv::MemoryStorage();
        PlayedState()->Save(storage);
        return storage;
    }

    // A null state is allowed and gives a saved game that holds the level alone.
    Kiv::MemoryStorage* StoredGame(GameState* state) {
        Kiv::MemoryStorage* storage = new Kiv::MemoryStorage();
        Kiv::Ptr<PuzzleWithState> game = new PuzzleWithState(Level(), state);
        game->Save(storage);
        return storage;
    }

    // A plain pointer that does not own the pack. Level still uses it after calls to DeleteUnused,
    // so the registry has to keep the pack alive.
    Tintwell::Package* lula = nullptr;
};

TEST_F(StorageFormTest, LevelIsWrittenAsTextsAndNumbers) {
    Kiv::Ptr<Kiv::MemoryStorage> storage = StoredLevel();
    // The fallback given to GetInt differs from the expected value, so a missing key cannot pass
    // for a stored one: the two values that are 0 are read with 9.
    EXPECT_EQ(storage->GetInt(Puzzle::CFG_COLORCOUNT, 0), 4);
    EXPECT_EQ(storage->GetInt(Puzzle::CFG_WIDTH, 0), 5);
    EXPECT_EQ(storage->GetInt(Puzzle::CFG_HEIGHT, 0), 5);
    EXPECT_EQ(storage->GetInt(Puzzle::CFG_SOURCEX, 0), 1);
    EXPECT_EQ(storage->GetInt(Puzzle::CFG_SOURCEY, 9), 0);
    EXPECT_EQ(storage->GetInt(Puzzle::CFG_DIFFICULTY, 9), 0);
    // The rows follow each other without separators, 25 characters in all. The # of the test
    // diagram is written as a space and the empty cell as a dot: row 1, B.#AB, takes indices 5 to
    // 9 and becomes B, dot, space, A, B.
    EXPECT_EQ(storage->GetStr(Puzzle::CFG_DATA, nullptr)->GetString(), "ABCDAB. ABCDABCDABCDABCDA");
    EXPECT_EQ(storage->GetStr(Puzzle::CFG_SOLUTION, nullptr)->GetString(), "CAD");
    EXPECT_EQ(storage->GetStr(Puzzle::CFG_PACKAGE, nullptr)->GetString(), "LULA");
    EXPECT_EQ(storage->GetInt(Puzzle::CFG_PACKNUMBER, 0), 7);
}

TEST_F(StorageFormTest, LevelReadsBackAttachedToItsPack) {
    Kiv::Ptr<Puzzle> loaded = Puzzle::Load(StoredLevel());
    ExpectSameLevel(loaded, Level());
    // The storage holds the pack as a name. Load has to find the pack object in the registry, so
    // the same pointer is expected here.
    EXPECT_EQ(loaded->GetPackage(), lula);
    EXPECT_EQ(loaded->GetPackNumber(), 7);
    EXPECT_EQ(loaded->GetSeed(), -1);
}

TEST_F(StorageFormTest, LevelRefusesEveryInvalidValue) {
    // Letters are checked against the colour count, so E, code 4, is refused while the count is 4.
    // The # of the diagrams is no stored form of a hole, which is a space. Limits are tried at
    // their edge: with width 5, x = 5 is the first column outside the board.
    const Case cases[] = {
        {"colour count 3", [](Kiv::Storage* s) { s->SetInt(Puzzle::CFG_COLORCOUNT, 3); }},
        {"colour count 7 (six colour rows)", [](Kiv::Storage* s) { s->SetInt(Puzzle::CFG_COLORCOUNT, 7); }},
        {"colour count missing", [](Kiv::Storage* s) { s->Remove(Puzzle::CFG_COLORCOUNT); }},
        {"colour count as text", [](Kiv::Storage* s) { s->SetStr(Puzzle::CFG_COLORCOUNT, S("4")); }},
        {"width 4", [](Kiv::Storage* s) { s->SetInt(Puzzle::CFG_WIDTH, 4); }},
        {"width 32", [](Kiv::Storage* s) { s->SetInt(Puzzle::CFG_WIDTH, 32); }},
        {"height 4", [](Kiv::Storage* s) { s->SetInt(Puzzle::CFG_HEIGHT, 4); }},
        {"source x = width", [](Kiv::Storage* s) { s->SetInt(Puzzle::CFG_SOURCEX, 5); }},
        {"source x negative", [](Kiv::Storage* s) { s->SetInt(Puzzle::CFG_SOURCEX, -1); }},
        {"source y = height", [](Kiv::Storage* s) { s->SetInt(Puzzle::CFG_SOURCEY, 5); }},
        {"difficulty 3", [](Kiv::Storage* s) { s->SetInt(Puzzle::CFG_DIFFICULTY, 3); }},
        {"difficulty missing", [](Kiv::Storage* s) { s->Remove(Puzzle::CFG_DIFFICULTY); }},
        {"data one short",
         [](Kiv::Storage* s) { s->SetStr(Puzzle::CFG_DATA, S("ABCDAB. ABCDABCDABCDABCD")); }},
        {"data missing", [](Kiv::Storage* s) { s->Remove(Puzzle::CFG_DATA); }},
        {"solution empty", [](Kiv::Storage* s) { s->SetStr(Puzzle::CFG_SOLUTION, Kiv::Str::Empty); }},
        {"pack name in other case", [](Kiv::Storage* s) { s->SetStr(Puzzle::CFG_PACKAGE, S("Lula")); }},
        {"unknown pack", [](Kiv::Storage* s) { s->SetStr(Puzzle::CFG_PACKAGE, S("FREE")); }},
        {"pack number = count", [](Kiv::Storage* s) { s->SetInt(Puzzle::CFG_PACKNUMBER, 48); }},
        {"pack number missing", [](Kiv::Storage* s) { s->Remove(Puzzle::CFG_PACKNUMBER); }},
        {"data colour E of four",
         [](Kiv::Storage* s) { s->SetStr(Puzzle::CFG_DATA, S("ABCDAB. ABCDABCDABCDABCDE")); }},
        {"data other character",
         [](Kiv::Storage* s) { s->SetStr(Puzzle::CFG_DATA, S("ABCDAB# ABCDABCDABCDABCDA")); }},
        {"solution colour E", [](Kiv::Storage* s) { s->SetStr(Puzzle::CFG_SOLUTION, S("CAE")); }},
        {"solution lower case", [](Kiv::Storage* s) { s->SetStr(Puzzle::CFG_SOLUTION, S("cad")); }},
        {"source on a hole",
         [](Kiv::Storage* s) { s->SetStr(Puzzle::CFG_DATA, S("A CDAB. ABCDABCDABCDABCDA")); }},
    };
    for (const Case& c : cases) {
        // Each case needs a new form, since the change made for the case before has left its own
        // form invalid.
        Kiv::Ptr<Kiv::MemoryStorage> storage = StoredLevel();
        c.change(storage);
        EXPECT_EQ(Puzzle::Load(storage), nullptr) << c.name;
    }
    // The cast gives the null argument the type Kiv::Storage*, so this form of Load is the one
    // that gets it.
    EXPECT_EQ(Puzzle::Load(static_cast<Kiv::Storage*>(nullptr)), nullptr);
}

TEST_F(StorageFormTest, LevelAcceptsAnEmptySourceCellAndSixColors) {
    Kiv::Ptr<Kiv::MemoryStorage> storage = StoredLevel();
    // Index 1, the source, becomes empty, which is allowed there while a hole is not. The last
    // cell becomes F, code 5, which fits only because the next line raises the colour count to 6;
    // a count of 7 is refused above.
    storage->SetStr(Puzzle::CFG_DATA, S("A.CDAB. ABCDABCDABCDABCDF"));
    storage->SetInt(Puzzle::CFG_COLORCOUNT, 6);
    Kiv::Ptr<Puzzle> loaded = Puzzle::Load(storage);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetCell(1, 0), Puzzle::CELL_EMPTY);
    EXPECT_EQ(loaded->GetCell(4, 4), 5);
}

TEST_F(StorageFormTest, EveryShippedLevelReadsBackFromStorage) {
    Tintwell::PackageManager* registry = Registry();
    for (int p = 0; p < registry->GetPackageCount(); p++) {
        Tintwell::Package* package = registry->GetPackage(p);
        for (int i = 0; i < package->GetCount(); i++) {
            Kiv::Ptr<Puzzle> level = package->LoadPuzzle(i);
            Kiv::Ptr<Kiv::MemoryStorage> storage = new Kiv::MemoryStorage();
            level->Save(storage);
            Kiv::Ptr<Puzzle> loaded = Puzzle::Load(storage);
            // ASSERT, since the comparisons that follow would use a null level. The pack name and
            // index tell which level failed.
            ASSERT_NE(loaded, nullptr) << package->GetName()->GetString() << " " << i;
            ExpectSameLevel(loaded, level);
            EXPECT_EQ(loaded->GetPackage(), package);
            EXPECT_EQ(loaded->GetPackNumber(), i);
        }
        // Called once per pack, after the Ptr variables of its last level have gone, so that the
        // objects made for the whole registry do not pile up. The plain pointer registry is still
        // used in the next round.
        Kiv::Object::DeleteUnused();
    }
}

TEST_F(StorageFormTest, StateIsWrittenWithNumberedHistory) {
    Kiv::Ptr<Kiv::MemoryStorage> storage = StoredState();
    // The position after the undo: A in cells 0 and 1, with the C at index 2 not joined. The mask
    // on the next line has one digit for each cell in the same order, so its two leading ones are
    // (0, 0) and the source (1, 0).
    EXPECT_EQ(storage->GetStr(GameState::CFG_BOARD, nullptr)->GetString(), "AACDAB. ABCDABCDABCDABCDA");
    EXPECT_EQ(storage->GetStr(GameState::CFG_SOURCES, nullptr)->GetString(), "1100000000000000000000000");
    EXPECT_EQ(storage->GetInt(GameState::CFG_REDOPOS, -1), 1);
    EXPECT_EQ(storage->GetDouble(GameState::CFG_ELAPSED, 0), 42.75);
    Kiv::Ptr<Kiv::Storage> history = storage->GetChildStorage(GameState::CFG_HISTORY);
    ASSERT_NE(history, nullptr);
    // Records are child storages named by their index. The second is the undone step from A, 0, to
    // C, 2. Its mask is the region the step started from, the same two cells as in the current
    // state, which is what undoing it returns to.
    Kiv::Ptr<Kiv::Storage> second = history->GetChildStorage(S("1"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetInt(UndoRecord::CFG_COLOR_OLD, -1), 0);
    EXPECT_EQ(second->GetInt(UndoRecord::CFG_COLOR_NEW, -1), 2);
    EXPECT_EQ(second->GetStr(UndoRecord::CFG_SOURCES, nullptr)->GetString(), "1100000000000000000000000");
    // No node follows the last record, since reading takes the first missing index as the end of
    // the history.
    EXPECT_FALSE(history->ContainsStorage(S("2")));
}

TEST_F(StorageFormTest, StateReadsBackWhatPlayMade) {
    Kiv::Ptr<GameState> played = PlayedState();
    // Saved here and not through StoredState, because played itself is needed for the comparisons
    // below.
    Kiv::Ptr<Kiv::MemoryStorage> storage = new Kiv::MemoryStorage();
    played->Save(storage);
    Kiv::Ptr<GameState> loaded = GameState::Load(storage);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetColorCount(), 4);
    EXPECT_EQ(loaded->GetRedoPos(), 1);
    EXPECT_EQ(loaded->GetElapsedTime(), 42.75);
    EXPECT_EQ(MaskRows(loaded->GetSources()), MaskRows(played->GetSources()));
    for (int y = 0; y < 5; y++) {
        for (int x = 0; x < 5; x++)
            EXPECT_EQ(loaded->GetBoard()->GetAt(x, y), played->GetBoard()->GetAt(x, y));
    }
    // ASSERT, since the loop asks both histories for records 0 and 1.
    ASSERT_EQ(loaded->GetHistory()->GetCount(), 2);
    for (int i = 0; i < 2; i++) {
        UndoRecord* record = loaded->GetHistory()->GetAt(i);
        UndoRecord* original = played->GetHistory()->GetAt(i);
        EXPECT_EQ(record->GetColorOld(), original->GetColorOld());
        EXPECT_EQ(record->GetColorNew(), original->GetColorNew());
        EXPECT_EQ(MaskRows(record->GetSources()), MaskRows(original->GetSources()));
    }
    // The restored board redoes the undone step.
    Kiv::Ptr<Tintwell::GameLayer> board = new Tintwell::GameLayer();
    // One step is done and one waits for redo, so Redo has to succeed and bring the number of
    // steps from 1 to 2. This shows that the loaded history can be played, beyond having equal
    // values.
    board->Initialize(Level(), loaded);
    EXPECT_TRUE(board->Redo(false));
    EXPECT_EQ(board->GetSteps(), 2);
}

TEST_F(StorageFormTest, StateRefusesEveryInvalidValue) {
    // The returned node is part of the given storage and no copy, so a change made through it is
    // seen by the later Load.
    auto record0 = [](Kiv::Storage* s) {
        return s->GetChildStorage(GameState::CFG_HISTORY)->GetChildStorage(S("0"));
    };
    // 2147483648 is INT_MAX + 1, the first number of seconds that an int cannot hold. The text nan
    // has its own case because comparisons with NaN are false, so a check for being below or above
    // the limits would let it pass. Redo position 3 is one above the two records; 2 would mean
    // that both steps are done.
    const Case cases[] = {
        {"colour count 3", [](Kiv::Storage* s) { s->SetInt(GameState::CFG_COLORCOUNT, 3); }},
        {"colour count 7", [](Kiv::Storage* s) { s->SetInt(GameState::CFG_COLORCOUNT, 7); }},
        {"width 32", [](Kiv::Storage* s) { s->SetInt(GameState::CFG_WIDTH, 32); }},
        {"height missing", [](Kiv::Storage* s) { s->Remove(GameState::CFG_HEIGHT); }},
        {"elapsed negative", [](Kiv::Storage* s) { s->SetDouble(GameState::CFG_ELAPSED, -0.5); }},
        {"elapsed missing", [](Kiv::Storage* s) { s->Remove(GameState::CFG_ELAPSED); }},
        {"elapsed 2^31 s", [](Kiv::Storage* s) { s->SetDouble(GameState::CFG_ELAPSED, 2147483648.0); }},
        {"elapsed not a number", [](Kiv::Storage* s) { s->SetStr(GameState::CFG_ELAPSED, S("nan")); }},
        {"board one short",
         [](Kiv::Storage* s) { s->SetStr(GameState::CFG_BOARD, S("AACDAB. ABCDABCDABCDABCD")); }},
        {"board G of four colours",
         [](Kiv::Storage* s) { s->SetStr(GameState::CFG_BOARD, S("AACDAB. ABCDABCDABCDABCDG")); }},
        {"sources one long",
         [](Kiv::Storage* s) { s->SetStr(GameState::CFG_SOURCES, S("11000000000000000000000000")); }},
        {"sources flag 2",
         [](Kiv::Storage* s) { s->SetStr(GameState::CFG_SOURCES, S("1100000000000000000000002")); }},
        {"record without old colour",
         [&](Kiv::Storage* s) { record0(s)->Remove(UndoRecord::CFG_COLOR_OLD); }},
        {"record new colour negative",
         [&](Kiv::Storage* s) { record0(s)->SetInt(UndoRecord::CFG_COLOR_NEW, -2); }},
        {"record mask short", [&](Kiv::Storage* s) { record0(s)->SetStr(UndoRecord::CFG_SOURCES, S("1")); }},
        {"redo position above history", [](Kiv::Storage* s) { s->SetInt(GameState::CFG_REDOPOS, 3); }},
        {"redo position missing", [](Kiv::Storage* s) { s->Remove(GameState::CFG_REDOPOS); }},
    };
    for (const Case& c : cases) {
        Kiv::Ptr<Kiv::MemoryStorage> storage = StoredState();
        c.change(storage);
        EXPECT_EQ(GameState::Load(storage), nullptr) << c.name;
    }
    EXPECT_EQ(GameState::Load(nullptr), nullptr);
}

TEST_F(StorageFormTest, HistoryStopsAtTheFirstMissingIndex) {
    Kiv::Ptr<Kiv::MemoryStorage> storage = StoredState();
    Kiv::Ptr<Kiv::Storage> history = storage->GetChildStorage(GameState::CFG_HISTORY);
    // A complete record with valid values at index 3, while index 2 is left out, so only the gap
    // explains why it is not read.
    Kiv::Ptr<Kiv::Storage> third = history->CreateChildStorage(S("3"));
    third->SetInt(UndoRecord::CFG_COLOR_OLD, 1);
    third->SetInt(UndoRecord::CFG_COLOR_NEW, 3);
    third->SetStr(UndoRecord::CFG_SOURCES, S("1000000000000000000000000"));

    Kiv::Ptr<GameState> loaded = GameState::Load(storage);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetHistory()->GetCount(), 2);

    // There are three record nodes now, but the position is checked against the two that were
    // read, so 3 is refused.
    storage->SetInt(GameState::CFG_REDOPOS, 3);
    EXPECT_EQ(GameState::Load(storage), nullptr);
}

TEST_F(StorageFormTest, StateWithoutHistoryNodeHasNoSteps) {
    Kiv::Ptr<Kiv::MemoryStorage> storage = StoredState();
    storage->Remove(GameState::CFG_HISTORY);
    // The stored position 1 would lie above an empty history and be refused, so it goes to 0 along
    // with the node.
    storage->SetInt(GameState::CFG_REDOPOS, 0);
    Kiv::Ptr<GameState> loaded = GameState::Load(storage);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetHistory()->GetCount(), 0);
}

TEST_F(StorageFormTest, SavedGameReadsBackWithAndWithoutState) {
    Kiv::Ptr<PuzzleWithState> game = PuzzleWithState::Load(StoredGame(PlayedState()));
    ASSERT_NE(game, nullptr);
    ExpectSameLevel(game->GetPuzzle(), Level());
    ASSERT_NE(game->GetState(), nullptr);
    EXPECT_EQ(game->GetState()->GetRedoPos(), 1);

    Kiv::Ptr<PuzzleWithState> fresh = PuzzleWithState::Load(StoredGame(nullptr));
    ASSERT_NE(fresh, nullptr);
    // A missing state comes back as null and not as an empty state, and callers have to expect
    // that.
    EXPECT_EQ(fresh->GetState(), nullptr);
}

TEST_F(StorageFormTest, SavingWithoutStateRemovesTheStoredState) {
    Kiv::Ptr<Kiv::MemoryStorage> storage = StoredGame(PlayedState());
    Kiv::Ptr<PuzzleWithState> fresh = new PuzzleWithState(Level(), nullptr);
    // Saved over a storage that still holds the state of another game. Left in place, that state
    // would be loaded with this level.
    fresh->Save(storage);
    EXPECT_FALSE(storage->ContainsStorage(PuzzleWithState::CFG_STATE));
    EXPECT_TRUE(storage->ContainsStorage(PuzzleWithState::CFG_PUZZLE));
}

TEST_F(StorageFormTest, SavedGameRefusesAStateThatDoesNotFitItsLevel) {
    // Both helpers reach into the nodes of the given storage, so a case can damage one value deep
    // inside the saved game.
    auto state = [](Kiv::Storage* s) { return s->GetChildStorage(PuzzleWithState::CFG_STATE); };
    auto record = [&](Kiv::Storage* s, const char* index) {
        return state(s)->GetChildStorage(GameState::CFG_HISTORY)->GetChildStorage(S(index));
    };
    // These cases set the state against the level's colours, source and holes. With count 4,
    // colour 4 is the first one too high. Index 7 is the level's hole: no region or record mask
    // may cover it, and the board must have its hole there. The mask starting 1110 adds the C at
    // index 2 to two cells of A, and the one starting 1000 leaves out the source at index 1.
    const Case cases[] = {
        {"level missing", [](Kiv::Storage* s) { s->Remove(PuzzleWithState::CFG_PUZZLE); }},
        {"level invalid",
         [](Kiv::Storage* s) {
             s->GetChildStorage(PuzzleWithState::CFG_PUZZLE)->SetInt(Puzzle::CFG_WIDTH, 3);
         }},
        {"state invalid", [&](Kiv::Storage* s) { state(s)->Remove(GameState::CFG_BOARD); }},
        {"state of another width",
         [&](Kiv::Storage* s) {
             state(s)->SetInt(GameState::CFG_WIDTH, 6);
             state(s)->SetStr(GameState::CFG_BOARD, S("AACDAAB. ABCDABCDABCDABCDAABCDA"));
             state(s)->SetStr(GameState::CFG_SOURCES, S("110001000000000000000000000000"));
             state(s)->Remove(GameState::CFG_HISTORY);
             state(s)->SetInt(GameState::CFG_REDOPOS, 0);
         }},
        {"state of another colour count",
         [&](Kiv::Storage* s) { state(s)->SetInt(GameState::CFG_COLORCOUNT, 5); }},
        {"record new colour = colour count",
         [&](Kiv::Storage* s) { record(s, "1")->SetInt(UndoRecord::CFG_COLOR_NEW, 4); }},
        {"record old colour = colour count",
         [&](Kiv::Storage* s) { record(s, "0")->SetInt(UndoRecord::CFG_COLOR_OLD, 4); }},
        {"record old colour a hole",
         [&](Kiv::Storage* s) { record(s, "0")->SetInt(UndoRecord::CFG_COLOR_OLD, 15); }},
        {"record mask without source",
         [&](Kiv::Storage* s) {
             record(s, "0")->SetStr(UndoRecord::CFG_SOURCES, S("0000000000000000000000000"));
         }},
        {"record mask on a hole",
         [&](Kiv::Storage* s) {
             record(s, "1")->SetStr(UndoRecord::CFG_SOURCES, S("1100000100000000000000000"));
         }},
        {"board hole moved",
         [&](Kiv::Storage* s) { state(s)->SetStr(GameState::CFG_BOARD, S("AACDAB.A BCDABCDABCDABCDA")); }},
        {"board hole filled",
         [&](Kiv::Storage* s) { state(s)->SetStr(GameState::CFG_BOARD, S("AACDAB.AABCDABCDABCDABCDA")); }},
        {"region without source",
         [&](Kiv::Storage* s) { state(s)->SetStr(GameState::CFG_SOURCES, S("1000000000000000000000000")); }},
        {"region on a hole",
         [&](Kiv::Storage* s) { state(s)->SetStr(GameState::CFG_SOURCES, S("1100000100000000000000000")); }},
        {"region of two codes",
         [&](Kiv::Storage* s) { state(s)->SetStr(GameState::CFG_SOURCES, S("1110000000000000000000000")); }},
    };
    for (const Case& c : cases) {
        Kiv::Ptr<Kiv::MemoryStorage> storage = StoredGame(PlayedState());
        c.change(storage);
        EXPECT_EQ(PuzzleWithState::Load(storage), nullptr) << c.name;
    }
    EXPECT_EQ(PuzzleWithState::Load(nullptr), nullptr);
}

TEST_F(StorageFormTest, RecordOldColorMayBeTheEmptyCode) {
    Kiv::Ptr<Kiv::MemoryStorage> storage = StoredGame(PlayedState());
    Kiv::Ptr<Kiv::Storage> state = storage->GetChildStorage(PuzzleWithState::CFG_STATE);
    // 14 is the code of an empty cell. It is accepted as an old colour, in line with levels whose
    // source cell starts empty, while 15, the hole, is refused above.
    state->GetChildStorage(GameState::CFG_HISTORY)
        ->GetChildStorage(S("0"))
        ->SetInt(UndoRecord::CFG_COLOR_OLD, 14);
    EXPECT_NE(PuzzleWithState::Load(storage), nullptr);
}

TEST_F(StorageFormTest, EveryPositionOfAPlayedLevelLoads) {
    Kiv::Ptr<Puzzle> level = lula->LoadPuzzle(5);
    Kiv::Ptr<Tintwell::GameLayer> board = new Tintwell::GameLayer();
    board->Initialize(level, nullptr);
    // Saves the level with the board's present state and expects it to load. It is called both
    // when the history ends at the redo position and when a record lies ahead of it.
    auto expectLoads = [&](int steps) {
        Kiv::Ptr<Kiv::MemoryStorage> storage = new Kiv::MemoryStorage();
        Kiv::Ptr<PuzzleWithState> game = new PuzzleWithState(level, board->GetState());
        game->Save(storage);
        EXPECT_NE(PuzzleWithState::Load(storage), nullptr) << "after step " << steps;
    };
    for (int i = 0; i < level->GetSolutionCount(); i++) {
        expectLoads(i);
        ASSERT_GT(board->MakeStep(level->GetSolutionStep(i), false), 0);
        // At the top of the loop the history has i records; after this undo it has i + 1 with the
        // position still at i. Redo then puts the step back, so that the next solution step starts
        // from the right board.
        ASSERT_TRUE(board->Undo(false));
        expectLoads(i);
        ASSERT_TRUE(board->Redo(false));
    }
    EXPECT_TRUE(board->IsAllBoardFilled());
    expectLoads(level->GetSolutionCount());
}

// Damaged saved games, made by random changes to a saved game: whatever loads must be playable, so that no
// assertion of the board can be reached through the settings file.
TEST_F(StorageFormTest, EveryDamagedGameThatLoadsIsPlayable) {
    // A fixed seed makes each run damage the games in the same way. The C++ standard lays down the
    // output of mt19937 but leaves that of the distribution classes to the library, so pick takes
    // the remainder itself.
    std::mt19937 random(20261223);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // A to D suit the board, E and F lie above its four colours, # is not used in stored boards,
    // and 0 and 1 suit the masks.
    const std::string cellChars = "ABCDEF. #01";
    auto damageText = [&](Kiv::Storage* node, Kiv::Str* key) {
        std::string text = node->GetStr(key, Kiv::Str::Empty)->GetString();
        // An empty text has no character to replace, and pick(0) would divide by zero.
        if (text.empty()) return;
        // One character is replaced and the length stays as it was, so a length check does not
        // already refuse the text. The new character can equal the old one and then changes
        // nothing.
        text[pick(static_cast<int>(text.size()))] = cellChars[pick(static_cast<int>(cellChars.size()))];
        node->SetStr(key, Kiv::Str::Create(text));
    };
    // Counts the games that loaded. Without the check at the end, the test would also pass if Load
    // refused each game and nothing was ever played; it asks for more than 40 of the 400 rounds.
    int loaded = 0;
    for (int round = 0; round < 400; round++) {
        Kiv::Ptr<Kiv::MemoryStorage> storage = StoredGame(PlayedState());
        Kiv::Ptr<Kiv::Storage> state = storage->GetChildStorage(PuzzleWithState::CFG_STATE);
        Kiv::Ptr<Kiv::Storage> history = state->GetChildStorage(GameState::CFG_HISTORY);
        Kiv::Ptr<Kiv::Storage> record = history->GetChildStorage(Kiv::Integer::Format(pick(2)));
        // The limit is drawn again before each pass. Change 0 is made in any case, change 1 when
        // pick gives 1 or 2, change 2 only when it gives 2, and change 3 cannot happen. A round
        // therefore makes one to three changes.
        for (int change = 0; change <= pick(3); change++) {
            switch (pick(6)) {
                case 0:
                    damageText(state, GameState::CFG_BOARD);
                    break;
                case 1:
                    damageText(state, GameState::CFG_SOURCES);
                    break;
                case 2:
                    damageText(record, UndoRecord::CFG_SOURCES);
                    break;
                case 3:
                    // Gives -1 to 16, which takes in the colours 0 to 3, the empty code 14, the
                    // hole 15 and values beyond both ends.
                    record->SetInt(UndoRecord::CFG_COLOR_OLD, pick(18) - 1);
                    break;
                case 4:
                    record->SetInt(UndoRecord::CFG_COLOR_NEW, pick(18) - 1);
                    break;
                default:
                    // 0 to 2 are the positions that two records allow, so this change can leave a
                    // board that does not belong to its position without going past the history.
                    state->SetInt(GameState::CFG_REDOPOS, pick(3));
                    break;
            }
        }
        Kiv::Ptr<PuzzleWithState> game = PuzzleWithState::Load(storage);
        // A refused game is a good result and ends the round. Only what Load lets through is
        // played.
        if (!game) continue;
        ++loaded;
        Kiv::Ptr<Tintwell::GameLayer> board = new Tintwell::GameLayer();
        board->Initialize(game->GetPuzzle(), game->GetState());
        // Undoes to the first position, then redoes to the last, so the records are applied in
        // both directions. The results are not compared: a failed assertion in the board would end
        // the test run.
        while (board->Undo(false)) {
        }
        while (board->Redo(false)) {
        }
        for (int y = 0; y < board->GetHeight(); y++) {
            for (int x = 0; x < board->GetWidth(); x++)
                board->CanMakeStepFromBoard(x, y);
        }
        for (int color = 0; color < board->GetColorCount(); color++) {
            // The mask is read again for each colour, since a step made just before can change
            // which colours are possible. Bit n stands for colour n.
            if (board->GetPossibleStepsMask() & (1 << color)) board->MakeStep(color, false);
        }
        Kiv::Object::DeleteUnused();
    }
    // Many changes keep the game loadable (a redo position, a colour that is still valid).
    EXPECT_GT(loaded, 40);
}

}  // namespace
}  // namespace ModelTest

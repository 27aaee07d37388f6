// One level: its board of cell codes, source cell, colour count, difficulty and stored solution. Read from
// pack files (Load/Save here) and from storage; played by GameLayer, scored by WinScore, made and checked by
// the level tools.
#pragma once

#include "KIV_Array.h"
#include "KIV_FixedArray.h"
#include "KIV_Object.h"
#include "KIV_Package.h"
#include "KIV_Ptr.h"
#include "KIV_Storage.h"

namespace Kiv {
class BitStreamInput;
class BitStreamOutput;
}  // namespace Kiv

namespace Tintwell {

class Puzzle : public Kiv::Object {
public:
    // Cell codes besides the colours 0 … colorCount−1.
    static constexpr int CELL_EMPTY = 14;  // part of the board, holds no oil, never absorbed
    static constexpr int CELL_HOLE = 15;   // no cell at all
    // What a level may hold, wherever it is read from.
    static constexpr int MIN_COLORS = 4;
    static constexpr int MAX_COLORS = 7;
    static constexpr int MIN_SIZE = 5;
    static constexpr int MAX_SIZE = 31;
    static constexpr int MAX_DIFFICULTY = 2;
    // The board screen has six colour rows, so a stored level or position with more colours is refused.
    static constexpr int MAX_STORED_COLORS = 6;

    // Storage keys of the level's storage form; colour count, width and height are shared with GameState.
    static Kiv::Ptr<Kiv::Str> CFG_COLORCOUNT;
    static Kiv::Ptr<Kiv::Str> CFG_WIDTH;
    static Kiv::Ptr<Kiv::Str> CFG_HEIGHT;
    static Kiv::Ptr<Kiv::Str> CFG_SOURCEX;
    static Kiv::Ptr<Kiv::Str> CFG_SOURCEY;
    static Kiv::Ptr<Kiv::Str> CFG_DIFFICULTY;
    static Kiv::Ptr<Kiv::Str> CFG_DATA;
    static Kiv::Ptr<Kiv::Str> CFG_SOLUTION;
    static Kiv::Ptr<Kiv::Str> CFG_PACKAGE;
    static Kiv::Ptr<Kiv::Str> CFG_PACKNUMBER;
    static void _KivInitClass();

    // Takes shared ownership of cells (first index x) and solution; width and height come from the grid.
    Puzzle(Kiv::FixedArray2<int>* cells, Kiv::Array<int>* solution, long long seed, int colorCount,
           int sourceX, int sourceY, int difficulty);
    // An empty level: every cell empty, one colour, no solution.
    Puzzle(int width, int height);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int GetColorCount() const { return colorCount; }
    int GetSourceX() const { return sourceX; }
    int GetSourceY() const { return sourceY; }
    int GetDifficulty() const { return difficulty; }
    long long GetSeed() const { return seed; }
    int GetCell(int x, int y) const { return cells->GetAt(x, y); }

    // The solution length L, or −1 when the level has no solution.
    int GetSolutionCount() const;
    int GetSolutionStep(int i) const { return solution->GetAt(i); }
    Kiv::Array<int>* GetSolution() const { return solution; }

    // The pack the level belongs to and its index there; empty and −1 until SetMetaInfo.
    Package* GetPackage() const { return package; }
    int GetPackNumber() const { return packNumber; }
    void SetMetaInfo(Package* package, int number);

    // Pack-file record at the stream's position: null on any out-of-range field or stream error.
    static Puzzle* Load(Kiv::BitStreamInput* input);
    // Writes the record; false, with nothing written, when the level does not fit the record's fields,
    // and false when the stream reports an error.
    bool Save(Kiv::BitStreamOutput* output) const;
    // Number of bits Save writes for this level.
    int GetRecordBitCount() const;
    // Whether Save can write this level so that Load reads it back.
    bool FitsRecord() const;

    // Storage form: the level and the name and index of its pack (the level must belong to one).
    void Save(Kiv::Storage* storage) const;
    // Null when storage is null or any value is missing or invalid, the pack is unknown to the registry,
    // or the source cell is a hole; the answer is attached to its pack.
    static Puzzle* Load(Kiv::Storage* storage);

private:
    Kiv::Ptr<Kiv::FixedArray2<int>> cells;
    Kiv::Ptr<Kiv::Array<int>> solution;
    long long seed;
    int colorCount;
    int width = 0;
    int height = 0;
    int sourceX;
    int sourceY;
    int difficulty;
    Kiv::Ptr<Package> package;
    int packNumber = -1;
};

}  // namespace Tintwell

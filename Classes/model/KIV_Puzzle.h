// One level: its board of cell codes, source cell, colour count, difficulty and stored solution. Read from
// pack files (Load/Save here) and from storage; played by GameLayer, scored and shown by the screens and the
// tools.
#pragma once

#include "KIV_Array.h"
#include "KIV_FixedArray.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"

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
    Kiv::FixedArray2<int>* GetCells() const { return cells; }

    // The solution length L, or −1 when the level has no solution.
    int GetSolutionCount() const;
    int GetSolutionStep(int i) const { return solution->GetAt(i); }
    Kiv::Array<int>* GetSolution() const { return solution; }

    // The pack the level belongs to and its index there; empty and −1 until SetMetaInfo.
    Kiv::Object* GetPackage() const { return package; }
    int GetPackNumber() const { return packNumber; }
    void SetMetaInfo(Kiv::Object* package, int number);

    // Pack-file record at the stream's position: null on any out-of-range field or stream error.
    static Puzzle* Load(Kiv::BitStreamInput* input);
    // Writes the record; false, with nothing written, when the level does not fit the record's fields,
    // and false when the stream reports an error.
    bool Save(Kiv::BitStreamOutput* output) const;
    // Number of bits Save writes for this level.
    int GetRecordBitCount() const;
    // Whether Save can write this level so that Load reads it back.
    bool FitsRecord() const;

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
    Kiv::Ptr<Kiv::Object> package;
    int packNumber = -1;
};

}  // namespace Tintwell

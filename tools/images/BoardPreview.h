// Sample boards assembled from a class's own oil sheets by the board's tile rules, and a contact
// sheet of every picture of a class: written next to the build for looking at, never shipped.
// Also used by the resource checks to assemble boards from the shipped sheets.
#pragma once

#include <string>
#include <vector>

#include "Bitmap.h"
#include "OilArt.h"
#include "ResolutionClass.h"

namespace Tintwell::Art {

struct RenderedImage {
    std::string name;
    Bitmap bitmap;
};

struct BoardSheets {
    const Bitmap* oilmap = nullptr;    // quarter tiles of h = c / 2
    const Bitmap* blicks = nullptr;    // any cell size: scaled to c
    const Bitmap* blickssm = nullptr;  // scaled to 0.6 c
    const Bitmap* srccell = nullptr;   // scaled to width 0.5 c
};

// The sample boards: an isolated cell, runs, an L, blocks, a ring, and boards with holes and empties.
const std::vector<PreviewBoard>& SampleBoards();

// One oilmap tile (column, colour row) of a sheet with quarter tile h.
Bitmap OilTile(const Bitmap& oilmap, int column, int row, int h);

// Only the quarter tiles of the board's oil cells, each h x h at its place: what the seam check reads.
Bitmap ComposeQuarters(const PreviewBoard& board, int c, const Bitmap& oilmap);

// Draws the board's oil (quarters, flow-free), highlights and S marker on a transparent c-per-cell
// picture, exactly as the board places its items.
Bitmap ComposeBoard(const PreviewBoard& board, int c, const BoardSheets& sheets);

void WriteBoardPreviews(const ResolutionClass& rc, const std::vector<RenderedImage>& images,
                        const std::string& dir);
void WriteContactSheet(const std::string& title, const std::vector<RenderedImage>& images,
                       const std::string& path);

}  // namespace Tintwell::Art

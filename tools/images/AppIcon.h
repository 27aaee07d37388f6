// The program's desktop icon: a rounded tile with a small board whose source region has flooded part of
// it. Drawn from the same vector paths into PNGs of the icon theme's sizes and into one SVG.
#pragma once

#include <string>

#include "Bitmap.h"
#include "Canvas.h"

namespace Tintwell::Art {

// The pixel sizes the desktop's icon theme takes from the program.
constexpr int APP_ICON_SIZES[] = {48, 64, 128, 256, 512};

// Draws the icon over the whole (square) canvas.
void DrawAppIcon(Canvas& cv);
Bitmap PaintAppIcon(int side);
// False, with the message told, when the file cannot be written.
bool WriteAppIconSvg(const std::string& path, int side);

}  // namespace Tintwell::Art

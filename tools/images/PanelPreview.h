// A preview of the split panels and bars of a class as the runtime stretches them: nine-part panels
// (corners at pixel size) at several sizes and three-part bars (ends at the bar's height) at several
// widths, on the class's background. Written next to the build for looking at, never shipped.
#pragma once

#include <string>
#include <vector>

#include "BoardPreview.h"

namespace Tintwell::Art {

// Nine-part stretch: the border is fraction x the source's width (left, right) and height (top, bottom).
Bitmap StretchNinePart(const Bitmap& src, double fraction, int width, int height);
// Three-part stretch: each end is fraction x the source's width, drawn at the bar's height keeping its
// proportions; the middle fills the rest.
Bitmap StretchThreePart(const Bitmap& src, double fraction, int width, int height);

void WritePanelPreview(const ResolutionClass& rc, const std::vector<RenderedImage>& images,
                       const std::string& path);

}  // namespace Tintwell::Art

/*
 * Builds a paragraph from its measures with an empty token array of its own, so tokens can be
 * counted before one is added.
 */
#include "KIV_ParagraphForPageLayoutLayer.h"

namespace Kiv {

ParagraphForPageLayoutLayer::ParagraphForPageLayoutLayer(double first, double indent, int alignment,
                                                         double height, double space, double vert)
    : firstLineIndent(first),
      lineIndent(indent),
      horizontalAlignment(alignment),
      lineHeight(height),
      lineSpace(space),
      vertIndent(vert),
      tokens(new Array<Layer*>()) {}

}  // namespace Kiv

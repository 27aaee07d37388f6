// The working state of one layout pass of a page layout: where the next token goes, the current line and
// paragraph, and the pass's results. A measuring pass uses it to compute sizes without moving any layer.
#pragma once

#include "KIV_Object.h"
#include "KIV_ParagraphForPageLayoutLayer.h"

namespace Kiv {

class AlignContextForPageLayoutLayer : public Object {
public:
    AlignContextForPageLayoutLayer(double top, double available, bool measuring)
        : startTop(top), width(available), measureOnly(measuring) {}

    double startTop;
    double width;
    bool measureOnly;
    double x = 0;  // the next token's left edge
    double y = 0;  // the current line's top
    double paragraphTop = 0;
    double maxExtent = 0;  // the widest natural line
    double resultWidth = 0;
    double resultHeight = 0;
    double lineMax = 0;  // the tallest token of the current line
    int first = 0;       // the current line's first token, in the paragraph
    int linesInParagraph = 0;
    int totalLines = 0;
    ParagraphForPageLayoutLayer* paragraph = nullptr;
    bool beside = false;  // the current line flows around the streamlined layer
};

}  // namespace Kiv

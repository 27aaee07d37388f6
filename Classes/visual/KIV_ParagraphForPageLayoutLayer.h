// One paragraph of a page layout: its tokens in order, its indents, alignment, line height and spacing, and
// the optional layer at its top left beside which its first lines flow.
#pragma once

#include "KIV_Array.h"
#include "KIV_Layer.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"

namespace Kiv {

class ParagraphForPageLayoutLayer : public Object {
public:
    static constexpr int ALIGN_LEFT = 0;
    static constexpr int ALIGN_RIGHT = 1;
    static constexpr int ALIGN_CENTER = 2;
    static constexpr int ALIGN_JUSTIFIED = 3;

    // A negative line height: each line is as high as its tallest token.
    ParagraphForPageLayoutLayer(double firstLineIndent, double lineIndent, int horizontalAlignment,
                                double lineHeight, double lineSpace, double vertIndent);

    Array<Layer*>* GetTokens() const { return tokens; }
    int GetTokenCount() const { return tokens->GetCount(); }

    double firstLineIndent;
    double lineIndent;
    Ptr<Layer> streamlinedLayer;
    int horizontalAlignment;
    double lineHeight;
    double lineSpace;
    double vertIndent;
    // Lines found by the last real layout pass.
    int lineCount = 0;

private:
    Ptr<Array<Layer*>> tokens;
};

}  // namespace Kiv

// The flow container of multi-line text: a sequence of token layers (its children) in paragraphs, broken
// into lines that fit its width, with indents, line and paragraph spacing, per-paragraph alignment (left,
// right, centre, justified), vertical alignment of the whole text and a layer beside which a paragraph's
// first lines flow. A token wider than a line gets a line of its own; tokens are never split. Measuring
// passes (optimal sizes, line counts) move nothing.
#pragma once

#include "KIV_AlignContextForPageLayoutLayer.h"
#include "KIV_Array.h"
#include "KIV_Layer.h"
#include "KIV_ParagraphForPageLayoutLayer.h"
#include "KIV_Ptr.h"

namespace Kiv {

class PageLayout : public Layer {
public:
    static constexpr int VERTICAL_TOP = 0;
    static constexpr int VERTICAL_BOTTOM = 1;
    static constexpr int VERTICAL_CENTER = 2;

    explicit PageLayout(Visual* owner);

    // --- Content ---
    // Appends a paragraph and answers its index.
    int AddParagraph(double firstLineIndent, double lineIndent, int horizontalAlignment, double lineHeight,
                     double lineSpace, double vertIndent);
    // Appends the token to the last paragraph and makes it a child.
    void AddToken(Layer* token);
    // Removes every token from the layer and drops the paragraphs; streamlined layers stay children until
    // they are replaced.
    void Clear();

    // --- Paragraphs (these setters do not lay out again) ---
    void SetFirstLineIndent(int index, double x) { At(index)->firstLineIndent = x; }
    double GetFirstLineIndent(int index) const { return At(index)->firstLineIndent; }
    void SetLineIndent(int index, double x) { At(index)->lineIndent = x; }
    double GetLineIndent(int index) const { return At(index)->lineIndent; }
    void SetHorizontalAlignment(int index, int alignment) { At(index)->horizontalAlignment = alignment; }
    int GetHorizontalAlignment(int index) const { return At(index)->horizontalAlignment; }
    void SetLineHeight(int index, double h) { At(index)->lineHeight = h; }
    double GetLineHeight(int index) const { return At(index)->lineHeight; }
    void SetLineSpace(int index, double space) { At(index)->lineSpace = space; }
    double GetLineSpace(int index) const { return At(index)->lineSpace; }
    void SetVertIndent(int index, double space) { At(index)->vertIndent = space; }
    double GetVertIndent(int index) const { return At(index)->vertIndent; }
    // The previous streamlined layer of the paragraph leaves its parent; the new one becomes a child.
    void SetStreamlinedLayer(int index, Layer* layer);
    Layer* GetStreamlinedLayer(int index) const { return At(index)->streamlinedLayer; }
    int GetTokenCount(int index) const { return At(index)->GetTokenCount(); }
    int GetParagraphCount() const { return paragraphs->GetCount(); }
    // The layer is a token or a streamlined layer of a current paragraph.
    bool IsPlaced(Layer* layer) const;

    // --- Whole text ---
    void SetParagraphSpace(double space) { paragraphSpace = space; }
    double GetParagraphSpace() const { return paragraphSpace; }
    void SetSpaceSize(double size) { spaceSize = size; }
    double GetSpaceSize() const { return spaceSize; }
    void SetEmptyParagraphHeight(double h) { emptyParagraphHeight = h; }
    double GetEmptyParagraphHeight() const { return emptyParagraphHeight; }
    void SetVerticalAlignment(int alignment) { verticalAlignment = alignment; }
    int GetVerticalAlignment() const { return verticalAlignment; }

    // --- Results of the last real pass ---
    int GetLineCount() const;
    // First token (global index) and token count of a line.
    int GetLinePos(int line) const { return lineStarts->GetAt(line); }
    int GetLineSize(int line) const { return lineStarts->GetAt(line + 1) - lineStarts->GetAt(line); }
    int GetTokenPos() const { return tokenPos; }
    // A new array of the tokens from ≤ i < to (to < 0: up to the last).
    Array<Layer*>* GetTokens(int from, int to) const;
    double GetContentWidth() const { return contentWidth; }
    double GetContentHeight() const { return contentHeight; }

    // --- Passes ---
    void UpdateLayout();
    Size* GetOptimalSize(double width, double height) override;
    double GetOptimalHeight(double width) override;
    int CalcLineCount(double width);
    // The size of a measuring pass at the width (its natural width when useContentWidth), then a real pass.
    void SetOptimalSize(double width, bool useContentWidth);
    void SetOptimalSize(double width, double) override { SetOptimalSize(width, true); }

    bool IsLayoutManager() override { return true; }
    void OnSize() override;
    void OnLeaveResizingMode() override;

private:
    ParagraphForPageLayoutLayer* At(int index) const { return paragraphs->GetAt(index); }
    AlignContextForPageLayoutLayer* Measure(double width);
    void Pass(AlignContextForPageLayoutLayer* c);
    void LayOutParagraph(AlignContextForPageLayoutLayer* c, int globalFirst);
    void AlignLine(AlignContextForPageLayoutLayer* c, int alignment, int end);
    double BesideX(ParagraphForPageLayoutLayer* p) const;

    Ptr<Array<ParagraphForPageLayoutLayer*>> paragraphs;
    double paragraphSpace = 0;
    double spaceSize = 0;
    double emptyParagraphHeight = 0;
    int verticalAlignment = VERTICAL_TOP;
    double contentWidth = 0;
    double contentHeight = 0;
    Ptr<Array<int>> lineStarts;
    int tokenPos = 0;
    bool sizingSelf = false;
    bool passPostponed = false;
};

}  // namespace Kiv

/*
 * Breaks paragraphs of tokens into lines and places them, in passes that share one routine for
 * measuring and for placing. UpdateLayout may measure first to find the vertical start, then runs
 * a placing pass; the size queries only measure. Pass walks the paragraphs, LayOutParagraph
 * decides the breaks and AlignLine finishes each line, all three handing the running position on
 * in one context object. Tokens need their final sizes beforehand, since adding them or changing
 * paragraphs here starts no pass.
 */
#include "KIV_PageLayout.h"

#include <algorithm>

#include "KIV_Assert.h"

namespace Kiv {

PageLayout::PageLayout(Visual* owner) : Layer(owner) {
    paragraphs = new Array<ParagraphForPageLayoutLayer*>();
    lineStarts = new Array<int>();
}

// The returned index addresses the paragraph until Clear, after which numbering starts at 0 again.
int PageLayout::AddParagraph(double firstLineIndent, double lineIndent, int horizontalAlignment,
                             double lineHeight, double lineSpace, double vertIndent) {
    paragraphs->Add(Ptr<ParagraphForPageLayoutLayer>(new ParagraphForPageLayoutLayer(
        firstLineIndent, lineIndent, horizontalAlignment, lineHeight, lineSpace, vertIndent)));
    return paragraphs->GetCount() - 1;
}

// Tokens join the last paragraph only, so a paragraph must be added first. tokenPos counts tokens
// across all paragraphs.
void PageLayout::AddToken(Layer* token) {
    KIV_ASSERT(paragraphs->GetCount() > 0);
    KIV_ASSERT(token != nullptr);
    paragraphs->GetLast()->GetTokens()->Add(token);
    AddLayer(token, 0);
    ++tokenPos;
}

void PageLayout::Clear() {
    for (ParagraphForPageLayoutLayer* p : *paragraphs) {
        for (Layer* token : *p->GetTokens()) {
            // A token that has since moved to another parent is left there.
            if (token->GetParent() == this) RemoveLayer(token);
        }
    }
    paragraphs->Clear();
    tokenPos = 0;
}

// A streamlined layer left behind by Clear may come back in a later paragraph.
void PageLayout::SetStreamlinedLayer(int index, Layer* layer) {
    ParagraphForPageLayoutLayer* p = At(index);
    if (p->streamlinedLayer) p->streamlinedLayer->RemoveFromParent();
    p->streamlinedLayer = layer;
    if (!layer) return;
    layer->RemoveFromParent();
    AddLayer(layer, 0);
}

bool PageLayout::IsPlaced(Layer* layer) const {
    for (ParagraphForPageLayoutLayer* p : *paragraphs) {
        if (p->streamlinedLayer == layer || p->GetTokens()->Contains(layer)) return true;
    }
    return false;
}

int PageLayout::GetLineCount() const {
    int lines = 0;
    for (ParagraphForPageLayoutLayer* p : *paragraphs)
        lines += p->lineCount;
    return lines;
}

Array<Layer*>* PageLayout::GetTokens(int from, int to) const {
    // A negative end means up to the last token, and the end is exclusive: with 5 tokens, from 2
    // to -1 gives tokens 2, 3 and 4.
    if (to < 0) to = tokenPos;
    KIV_ASSERT(from >= 0 && from <= to && to <= tokenPos);
    auto* result = new Array<Layer*>();
    int index = 0;
    for (ParagraphForPageLayoutLayer* p : *paragraphs) {
        for (Layer* token : *p->GetTokens()) {
            if (index >= from && index < to) result->Add(token);
            ++index;
        }
    }
    return result;
}

// --- Passes ---

void PageLayout::UpdateLayout() {
    double start = 0;
    switch (verticalAlignment) {
        case VERTICAL_TOP:
            break;
        case VERTICAL_BOTTOM:
            // Text taller than the box gets a negative start and overflows at the top: height 100
            // and text 120 start at -20. Centring keeps such text at 0 instead.
            start = GetHeight() - Ptr<AlignContextForPageLayoutLayer>(Measure(GetWidth()))->resultHeight;
            break;
        case VERTICAL_CENTER: {
            double measured = Ptr<AlignContextForPageLayoutLayer>(Measure(GetWidth()))->resultHeight;
            if (GetHeight() > measured) start = (GetHeight() - measured) * 0.5;
            break;
        }
        default:
            KIV_ASSERT(false);
    }
    Ptr<AlignContextForPageLayoutLayer> c = new AlignContextForPageLayoutLayer(start, GetWidth(), false);
    Pass(c);
}

Size* PageLayout::GetOptimalSize(double width, double) {
    Ptr<AlignContextForPageLayoutLayer> c = Measure(width);
    return new Size(c->resultWidth, c->resultHeight);
}

double PageLayout::GetOptimalHeight(double width) {
    return Ptr<AlignContextForPageLayoutLayer>(Measure(width))->resultHeight;
}

int PageLayout::CalcLineCount(double width) {
    return Ptr<AlignContextForPageLayoutLayer>(Measure(width))->totalLines;
}

void PageLayout::SetOptimalSize(double width, bool useContentWidth) {
    Ptr<AlignContextForPageLayoutLayer> measured = Measure(width);
    // The flag keeps OnSize from running a pass of its own during SetSize. The placing pass then
    // uses the measured width, not the shrunken one, so the lines break as measured.
    sizingSelf = true;
    SetSize(useContentWidth ? measured->resultWidth : width, measured->resultHeight);
    sizingSelf = false;
    Ptr<AlignContextForPageLayoutLayer> c = new AlignContextForPageLayoutLayer(0, width, false);
    Pass(c);
}

void PageLayout::OnSize() {
    if (sizingSelf) return;
    // While resizing, size changes are only noted; OnLeaveResizingMode runs one pass for them all.
    if (IsResizingMode()) {
        passPostponed = true;
        return;
    }
    UpdateLayout();
}

void PageLayout::OnLeaveResizingMode() {
    if (!passPostponed) return;
    passPostponed = false;
    UpdateLayout();
}

// Starts at 0 so that the final y is the text's height alone. Token positions, line starts and
// stored content sizes stay untouched.
AlignContextForPageLayoutLayer* PageLayout::Measure(double width) {
    auto* c = new AlignContextForPageLayoutLayer(0, width, true);
    Pass(c);
    return c;
}

void PageLayout::Pass(AlignContextForPageLayoutLayer* c) {
    c->y = c->startTop;
    c->totalLines = 0;
    c->maxExtent = 0;
    // Without a positive width nothing is laid out, and the line starts of the previous pass
    // remain.
    if (c->width > 0) {
        if (!c->measureOnly) {
            lineStarts->Clear();
            // Each finished line adds its end, so there is one entry more than lines: three tokens
            // broken after the second, then a paragraph of one, give 0, 2, 3, 4.
            lineStarts->Add(0);
        }
        int globalFirst = 0;
        for (int i = 0; i < paragraphs->GetCount(); ++i) {
            if (i > 0) c->y += paragraphSpace;
            c->paragraph = paragraphs->GetAt(i);
            LayOutParagraph(c, globalFirst);
            globalFirst += c->paragraph->GetTokenCount();
        }
    }
    c->resultWidth = c->maxExtent;
    c->resultHeight = c->y;
    if (c->measureOnly) return;
    contentWidth = c->resultWidth;
    contentHeight = c->resultHeight;
}

// Needs a streamlined layer. An indent of 10, a layer 40 wide and a space of 5 start the text at
// 55.
double PageLayout::BesideX(ParagraphForPageLayoutLayer* p) const {
    return p->lineIndent + p->streamlinedLayer->GetWidth() + spaceSize;
}

void PageLayout::LayOutParagraph(AlignContextForPageLayoutLayer* c, int globalFirst) {
    ParagraphForPageLayoutLayer* p = c->paragraph;
    Layer* beside = p->streamlinedLayer;
    c->beside = beside != nullptr;
    c->x = c->beside ? BesideX(p) : p->firstLineIndent;
    c->y += p->vertIndent;
    c->lineMax = 0;
    c->paragraphTop = c->y;
    c->first = 0;
    c->linesInParagraph = 0;
    if (beside && !c->measureOnly) beside->SetLocation(p->lineIndent, c->paragraphTop);
    Array<Layer*>* tokens = p->GetTokens();
    const int count = tokens->GetCount();
    for (int i = 0; i < count; ++i) {
        Layer* token = tokens->GetAt(i);
        const double w = token->GetWidth();
        // The first token of a line is never pushed on, so one wider than the line stands alone
        // instead of leaving an empty line. With width 100, space 5 and tokens of 40, 50 and 20,
        // the second ends at 95 and fits; the third would start at 100 and breaks.
        if (i != c->first && c->x + w > c->width) {
            AlignLine(c, p->horizontalAlignment, i);
            if (!c->measureOnly) lineStarts->Add(globalFirst + i);
        }
        // Must follow the break, because AlignLine resets lineMax and this token's height belongs
        // to the new line.
        c->lineMax = std::max(c->lineMax, token->GetHeight());
        c->x += w + spaceSize;
    }
    int lastAlignment = p->horizontalAlignment;
    // A justified paragraph's last line is not stretched.
    if (lastAlignment == ParagraphForPageLayoutLayer::ALIGN_JUSTIFIED)
        lastAlignment = ParagraphForPageLayoutLayer::ALIGN_LEFT;
    AlignLine(c, lastAlignment, count);
    if (!c->measureOnly) lineStarts->Add(globalFirst + count);
    // An empty paragraph still counts as one line; this height comes on top of that line's own.
    if (count == 0) c->y += emptyParagraphHeight;
    c->totalLines += c->linesInParagraph;
    if (!c->measureOnly) p->lineCount = c->linesInParagraph;
    // The next paragraph starts below the layer even when the text beside it is shorter.
    if (beside) c->y = std::max(c->y, c->paragraphTop + beside->GetHeight());
}

// Closes the line of tokens from first up to end, then prepares the context for the next one.
void PageLayout::AlignLine(AlignContextForPageLayoutLayer* c, int alignment, int end) {
    ParagraphForPageLayoutLayer* p = c->paragraph;
    Array<Layer*>* tokens = p->GetTokens();
    if (c->linesInParagraph > 0) c->y += p->lineSpace;
    // A negative line height means the tallest token decides.
    const double lineHeight = p->lineHeight >= 0 ? p->lineHeight : c->lineMax;
    double tokensWidth = 0;
    for (int i = c->first; i < end; ++i)
        tokensWidth += tokens->GetAt(i)->GetWidth();
    const int n = end - c->first;
    // Must give the same start that c->x had when the line was broken, or tokens would be placed
    // past the width they were tested against.
    double x0 = p->lineIndent;
    if (c->beside) {
        x0 = BesideX(p);
    } else if (c->linesInParagraph == 0) {
        x0 = p->firstLineIndent;
    }
    const double natural = tokensWidth + (n - 1) * spaceSize;
    // An empty line beside a streamlined layer still reaches past the layer.
    c->maxExtent = std::max(c->maxExtent, x0 + natural);
    if (!c->measureOnly) {
        double x = x0;
        double gap = spaceSize;
        switch (alignment) {
            case ParagraphForPageLayoutLayer::ALIGN_LEFT:
                break;
            case ParagraphForPageLayoutLayer::ALIGN_RIGHT:
                x = std::max(x0, c->width - natural);
                break;
            case ParagraphForPageLayoutLayer::ALIGN_CENTER:
                // With width 200, start 20 and natural width 100, centring gives 60 and right
                // alignment 100; a line too wide stays at x0.
                x = std::max(x0, x0 + (c->width - x0 - natural) * 0.5);
                break;
            case ParagraphForPageLayoutLayer::ALIGN_JUSTIFIED:
                // The free width replaces the normal spaces: width 200, start 20 and four tokens
                // totalling 150 leave 30, so gaps of 10. A single token has no gap to divide by.
                gap = n > 1 ? std::max(c->width - x0 - tokensWidth, 0.0) / (n - 1) : 0;
                break;
            default:
                KIV_ASSERT(false);
        }
        for (int i = c->first; i < end; ++i) {
            Layer* token = tokens->GetAt(i);
            // Shorter tokens are centred in the line's height, then shifted by their top margin.
            token->SetLocation(x, c->y + (lineHeight - token->GetHeight()) * 0.5 + token->GetTopMargin());
            x += token->GetWidth() + gap;
        }
    }
    c->y += lineHeight;
    const double height = c->paragraph->streamlinedLayer ? c->paragraph->streamlinedLayer->GetHeight() : 0;
    // Lines stay beside the layer while their top is above its bottom: a layer 50 high and lines
    // of 20 without line space put three lines beside it, and the fourth returns to lineIndent.
    c->beside = c->paragraph->streamlinedLayer != nullptr && c->y - c->paragraphTop < height;
    c->x = c->beside ? BesideX(p) : p->lineIndent;
    c->lineMax = 0;
    c->first = end;
    c->linesInParagraph += 1;
}

}  // namespace Kiv

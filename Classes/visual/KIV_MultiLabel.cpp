/*
 * Builds wrapped text from one StyledText token per word. SetText and AddText pass the string to
 * CutIntoWords, which opens paragraphs and has AddWord create the tokens that pageLayout places.
 * words and pendingWords are parallel arrays, and nextWord marks how far waiting texts have been
 * filled in; in the delayed modes an idle call fills them through InvokeMethod and DelayedInit.
 * Changes of font, style or paragraph settings go through UpdateLayout, which can be locked. The
 * four indents lie between the label's edge and the page layout, so size calculations subtract
 * them from the space available to the words.
 */
#include "KIV_MultiLabel.h"

#include <algorithm>

#include "KIV_ActivityManager.h"
#include "KIV_Assert.h"
#include "KIV_Char.h"
#include "KIV_Device.h"
#include "KIV_ObjectCast.h"
#include "KIV_WeakDelegator.h"
#include "KIV_Window.h"

namespace Kiv {

namespace {

constexpr double AUTOMATIC_LINE_HEIGHT = -1.0;

}  // namespace

MultiLabel::MultiLabel(Visual* parentVisual) : Layer(parentVisual) {
    text = Str::Empty;
    added = new StringBuilder();
    font = Font::CreateDefault(1.0);
    style = TextStyle::CreateBlack();
    pageLayout = new PageLayout(parentVisual);
    AddLayer(pageLayout, 1);
    words = new Array<StyledText*>();
    pendingWords = new Array<Str*>();
    delayedInitMode = Device::GetProperty(PROPERTY_DELAYED_INIT, DELAYED_INIT_NONE);
    // Comes last because it measures with font and stores the results in pageLayout.
    UpdateFontMetrics();
}

// Entry point of the idle call made in AddWord. The first parameter must be its IdleCallControl;
// without one the method reports false and fills nothing.
bool MultiLabel::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_DELAYED_INIT) return Layer::InvokeMethod(methodId, params);
    auto* control = ObjectCast<IdleCallControl>(params != nullptr ? params->GetAt(0) : nullptr);
    if (control == nullptr) return false;
    DelayedInit(control);
    return true;
}

// --- Text ---

void MultiLabel::SetText(Str* value) {
    KIV_ASSERT(value != nullptr);
    // An equal text is skipped only if nothing was appended since; otherwise the label shows more
    // than text and has to be rebuilt.
    if (added->GetLength() == 0 && value->Equals(text)) return;
    ResetText(value);
    CutIntoWords(value, font, style, true, false);
    UpdateLayout();
}

// Clears words, pendingWords and nextWord together, since they share one index. A running idle
// call is kept: it reads these fields afresh at each run and so serves the new words. No paragraph
// is left, so one must be added before AddText or AddToken.
void MultiLabel::ResetText(Str* value) {
    text = value;
    added = new StringBuilder();
    pageLayout->Clear();
    words->Clear();
    pendingWords->Clear();
    nextWord = 0;
}

void MultiLabel::AddText(Str* value, Font* wordFont, TextStyle* wordStyle) {
    KIV_ASSERT(value != nullptr);
    KIV_ASSERT(pageLayout->GetParagraphCount() > 0);
    added->Append(value);
    // Leading spaces are kept only if the last paragraph is still empty; after other tokens they
    // merely separate words.
    bool atStart = pageLayout->GetTokenCount(pageLayout->GetParagraphCount() - 1) == 0;
    CutIntoWords(value, wordFont != nullptr ? wordFont : font.Get(),
                 wordStyle != nullptr ? wordStyle : style.Get(), atStart, true);
}

Str* MultiLabel::GetText() const {
    if (added->GetLength() == 0) return text;
    return Str::Concat(text, Ptr<Str>(added->ToString()));
}

int MultiLabel::AddParagraph(int alignment, double vertIndent) {
    return pageLayout->AddParagraph(firstLineIndent, lineIndent, alignment, AUTOMATIC_LINE_HEIGHT, lineSpace,
                                    vertIndent);
}

void MultiLabel::AddToken(Layer* token) {
    KIV_ASSERT(pageLayout->GetParagraphCount() > 0);
    pageLayout->AddToken(token);
}

// Cuts the value into words and paragraphs. At a paragraph start "  ab cd" gives "  ab" and "cd":
// leading spaces stay with the first word as its indent, while later ones are dropped. A line feed
// opens a paragraph, so "ab\n\ncd" gives three, the middle one empty.
void MultiLabel::CutIntoWords(Str* value, Font* wordFont, TextStyle* wordStyle, bool atParagraphStart,
                              bool copyLast) {
    const std::string& s = value->GetString();
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            AppendParagraph(copyLast);
            atParagraphStart = true;
            ++i;
            continue;
        }
        // A word never begins with a tab or carriage return, not even at a paragraph start, where
        // a space may.
        if (c == '\t' || c == '\r' || (Char::IsSpace(c) && !atParagraphStart)) {
            ++i;
            continue;
        }
        // A word ends at a line feed, or at the first white space after something else.
        size_t end = i;
        // Until something other than white space is seen, spaces do not end the word. A paragraph
        // of spaces alone thus yields one token holding them.
        bool seenInk = false;
        while (end < n && s[end] != '\n' && !(seenInk && Char::IsSpace(s[end]))) {
            seenInk = seenInk || !Char::IsSpace(s[end]);
            ++end;
        }
        atParagraphStart = false;
        // The first paragraph is made only when a word needs it, so a text with neither words nor
        // line feeds leaves the label without paragraphs.
        if (pageLayout->GetParagraphCount() == 0) AppendParagraph(false);
        AddWord(Ptr<Str>(Str::Create(s.substr(i, end - i))), wordFont, wordStyle);
        i = end;
    }
}

// With copyLast, appended text carries on with the alignment and vertical indent of the paragraph
// before it; otherwise, or with nothing to copy from, the label's alignment and no vertical indent
// are used.
void MultiLabel::AppendParagraph(bool copyLast) {
    const int count = pageLayout->GetParagraphCount();
    if (!copyLast || count == 0) {
        AddParagraph(horizontalAlignment, 0);
        return;
    }
    AddParagraph(pageLayout->GetHorizontalAlignment(count - 1), pageLayout->GetVertIndent(count - 1));
}

void MultiLabel::AddWord(Str* word, Font* wordFont, TextStyle* wordStyle) {
    Ptr<StyledText> token = new StyledText(this);
    token->SetFont(wordFont);
    token->SetStyle(wordStyle);
    words->Add(token);
    if (delayedInitMode == DELAYED_INIT_NONE) {
        token->SetText(word);
        // Null means already filled. The entry is still needed to keep both arrays at the same
        // index.
        pendingWords->Add(nullptr);
    } else {
        // The token gets its final size before its text, so the layout can place it now.
        Ptr<Size> size = MeasureText(word, wordFont);
        token->SetSize(size->GetWidth(), size->GetHeight());
        if (delayedInitMode == DELAYED_INIT_HIDDEN) token->SetVisibleFlag(false);
        pendingWords->Add(word);
        // One idle call serves all waiting words; those added while it runs are picked up by its
        // loop.
        if (!idleCall) {
            idleCall = ActivityManager::IdleCall(CreateWeakDelegator(METHOD_DELAYED_INIT),
                                                 ACTIVITY_PAUSE_WHEN_INACTIVE);
        }
    }
    pageLayout->AddToken(token);
}

Size* MultiLabel::MeasureText(Str* value, Font* measured) {
    return GetReferredWindow()->MeasureText(value, measured);
}

// --- Delayed filling of words ---

void MultiLabel::DelayedInit(IdleCallControl* control) {
    // Works in slices: on a timeout it returns without Done, and nextWord keeps the place where
    // the next run goes on.
    while (nextWord < words->GetCount()) {
        if (control->IsTimeout()) return;
        FillNextWord();
    }
    // Hidden words are shown only after the last one is filled, so the text appears as a whole.
    if (delayedInitMode == DELAYED_INIT_HIDDEN) {
        for (StyledText* word : *words)
            word->SetVisibleFlag(true);
    }
    control->Done();
    // AddWord starts an idle call only when this is null, so words added later would stay unfilled
    // if it were kept.
    idleCall = nullptr;
}

void MultiLabel::FillNextWord() {
    Str* word = pendingWords->GetAt(nextWord);
    // Words added without delay have a null entry and are just stepped over.
    if (word != nullptr) {
        words->GetAt(nextWord)->SetText(word);
        pendingWords->SetAt(nextWord, nullptr);
    }
    ++nextWord;
}

// Words still waiting are filled at once, so that none stays empty.
void MultiLabel::SetDelayedInitMode(int mode) {
    delayedInitMode = mode;
    if (mode != DELAYED_INIT_NONE) return;
    if (idleCall) {
        idleCall->Stop();
        idleCall = nullptr;
    }
    while (nextWord < words->GetCount())
        FillNextWord();
    // Words may still be invisible from DELAYED_INIT_HIDDEN, and the idle call that would have
    // shown them has been stopped.
    for (StyledText* word : *words)
        word->SetVisibleFlag(true);
}

// --- Font and style ---

void MultiLabel::SetFont(Font* value) {
    KIV_ASSERT(value != nullptr);
    if (value == font) return;
    font = value;
    UpdateFontMetrics();
    for (int i = 0; i < words->GetCount(); ++i) {
        StyledText* word = words->GetAt(i);
        // Words that were added with a font of their own get the new one too.
        word->SetFont(font);
        // A waiting word has no text in its token yet, so its size must be measured here from the
        // pending string.
        if (Str* pending = pendingWords->GetAt(i)) {
            Ptr<Size> size = MeasureText(pending, font);
            word->SetSize(size->GetWidth(), size->GetHeight());
        }
    }
    UpdateLayout();
}

void MultiLabel::SetStyle(TextStyle* value) {
    KIV_ASSERT(value != nullptr);
    if (value == style) return;
    style = value;
    for (int i = 0; i < words->GetCount(); ++i) {
        StyledText* word = words->GetAt(i);
        const double w = word->GetWidth();
        const double h = word->GetHeight();
        word->SetStyle(style);
        // Puts back the reserved size of a word without text, in case setting the style changed
        // it.
        if (pendingWords->GetAt(i) != nullptr) word->SetSize(w, h);
    }
    UpdateLayout();
}

void MultiLabel::UpdateFontMetrics() {
    Ptr<Size> space = MeasureText(Str::Space, font);
    // The height of a "W" makes an empty paragraph as tall as that letter in the current font.
    Ptr<Size> w = MeasureText(Ptr<Str>(Str::Create("W")), font);
    pageLayout->SetSpaceSize(space->GetWidth());
    pageLayout->SetEmptyParagraphHeight(w->GetHeight());
}

// Shrinks the font until the text should fit, but never enlarges it. If the first sizing gives 160
// by 250 for limits of 200 by 100, the factors are 1.25 and 0.4, and the font is copied at 0.4. A
// limit of zero or less gives factor 1. The size is then computed again, as smaller words may wrap
// differently.
void MultiLabel::EnsureFit(double maxWidth, double maxHeight) {
    SetOptimalSize(maxWidth, true);
    const double w = GetWidth();
    const double h = GetHeight();
    // Nothing to scale, and the divisions below need both values to be nonzero.
    if (w == 0 || h == 0) return;
    const double sx = maxWidth > 0 ? maxWidth / w : 1;
    const double sy = maxHeight > 0 ? maxHeight / h : 1;
    const double s = std::min(sx, sy);
    if (s >= 1) return;
    SetFont(Ptr<Font>(font->Copy(s)));
    SetOptimalSize(maxWidth, true);
}

// --- Paragraph settings ---

template <class F>
void MultiLabel::ForEachParagraph(F&& apply) {
    // Changes all paragraphs first and lays out once at the end, not once per paragraph.
    for (int i = 0; i < pageLayout->GetParagraphCount(); ++i)
        apply(i);
    UpdateLayout();
}

// Sets the default for new paragraphs and overrides existing ones, including those set singly. If
// the value equals the current default it returns early, and single settings survive.
void MultiLabel::SetHorizontalAlignment(int alignment) {
    if (alignment == horizontalAlignment) return;
    horizontalAlignment = alignment;
    ForEachParagraph([&](int i) { pageLayout->SetHorizontalAlignment(i, alignment); });
}

// Changes one paragraph and leaves the label's default, which new paragraphs use, as it was.
void MultiLabel::SetHorizontalAlignment(int paragraph, int alignment) {
    pageLayout->SetHorizontalAlignment(paragraph, alignment);
    UpdateLayout();
}

void MultiLabel::SetVerticalAlignment(int alignment) {
    pageLayout->SetVerticalAlignment(alignment);
    UpdateLayout();
}

void MultiLabel::SetFirstLineIndent(double x) {
    if (x == firstLineIndent) return;
    firstLineIndent = x;
    ForEachParagraph([&](int i) { pageLayout->SetFirstLineIndent(i, x); });
}

void MultiLabel::SetFirstLineIndent(int paragraph, double x) {
    pageLayout->SetFirstLineIndent(paragraph, x);
    UpdateLayout();
}

void MultiLabel::SetLineIndent(double x) {
    if (x == lineIndent) return;
    lineIndent = x;
    ForEachParagraph([&](int i) { pageLayout->SetLineIndent(i, x); });
}

void MultiLabel::SetLineIndent(int paragraph, double x) {
    pageLayout->SetLineIndent(paragraph, x);
    UpdateLayout();
}

// Two "M" widths in the current font. The result is a plain number, so it does not follow a later
// SetFont.
void MultiLabel::SetOptimalFirstLineIndent() {
    Ptr<Size> mm = MeasureText(Ptr<Str>(Str::Create("MM")), font);
    SetFirstLineIndent(mm->GetWidth());
}

void MultiLabel::SetLineSpace(double space) {
    if (space == lineSpace) return;
    lineSpace = space;
    ForEachParagraph([&](int i) { pageLayout->SetLineSpace(i, space); });
}

void MultiLabel::SetParagraphSpace(double space) {
    pageLayout->SetParagraphSpace(space);
    UpdateLayout();
}

void MultiLabel::SetVertIndent(int paragraph, double space) {
    pageLayout->SetVertIndent(paragraph, space);
    UpdateLayout();
}

// Only stores the values; OnSize and the size calculations apply them when they next run.
void MultiLabel::SetIndent(double left, double top, double right, double bottom) {
    leftIndent = left;
    topIndent = top;
    rightIndent = right;
    bottomIndent = bottom;
}

// --- Layers ---

void MultiLabel::SetBackground(Layer* layer) {
    if (layer == background) return;
    if (background) RemoveLayer(background);
    background = layer;
    if (!layer) return;
    AddLayer(layer, 0);
    // Fitted here because OnSize adjusts the background only when the label is resized.
    layer->SetBounds(0, 0, GetWidth(), GetHeight());
}

void MultiLabel::SetStreamlinedLayer(Layer* layer) {
    KIV_ASSERT(pageLayout->GetParagraphCount() > 0);
    pageLayout->SetStreamlinedLayer(pageLayout->GetParagraphCount() - 1, layer);
}

Layer* MultiLabel::GetStreamlinedLayer() const {
    const int count = pageLayout->GetParagraphCount();
    return count > 0 ? pageLayout->GetStreamlinedLayer(count - 1) : nullptr;
}

// --- Layout ---

void MultiLabel::UpdateLayout() {
    // While locked, requests are merely noted, so however many arrive, UnlockLayoutUpdate runs a
    // single layout.
    if (layoutLocked) {
        layoutPending = true;
        return;
    }
    pageLayout->UpdateLayout();
}

void MultiLabel::UnlockLayoutUpdate() {
    layoutLocked = false;
    if (!layoutPending) return;
    layoutPending = false;
    pageLayout->UpdateLayout();
}

int MultiLabel::CalcLineCount(double width) {
    return pageLayout->CalcLineCount(width - leftIndent - rightIndent);
}

void MultiLabel::SetOptimalSize(double width, bool useContentWidth) {
    // With a width of 300 and side indents of 10 and 20, the words get 270; if they end up 250
    // wide, the label becomes 280.
    pageLayout->SetOptimalSize(width - leftIndent - rightIndent, useContentWidth);
    // Tells OnSize that the page layout already has its size, so that it is only moved into place
    // and not given new bounds.
    sizingSelf = true;
    SetSize(pageLayout->GetWidth() + leftIndent + rightIndent,
            pageLayout->GetHeight() + topIndent + bottomIndent);
    sizingSelf = false;
}

Size* MultiLabel::GetOptimalSize(double width, double height) {
    Ptr<Size> inner =
        pageLayout->GetOptimalSize(width - leftIndent - rightIndent, height - topIndent - bottomIndent);
    return new Size(inner->GetWidth() + leftIndent + rightIndent,
                    inner->GetHeight() + topIndent + bottomIndent);
}

double MultiLabel::GetOptimalHeight(double width) {
    return pageLayout->GetOptimalHeight(width - leftIndent - rightIndent) + topIndent + bottomIndent;
}

void MultiLabel::OnSize() {
    if (background) background->SetBounds(0, 0, GetWidth(), GetHeight());
    if (sizingSelf) {
        pageLayout->SetLocation(leftIndent, topIndent);
        return;
    }
    // A resize from outside: the page layout gets whatever space the indents leave.
    pageLayout->SetBounds(leftIndent, topIndent, GetWidth() - leftIndent - rightIndent,
                          GetHeight() - topIndent - bottomIndent);
}

}  // namespace Kiv

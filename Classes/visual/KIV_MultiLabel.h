// Multi-line text: a text cut into words at white space and line feeds, each word a styled text token of a
// page layout that breaks them into lines and paragraphs. A line feed starts a paragraph; white space at a
// paragraph's start stays in its first word, as indentation. Indents keep the page layout inside the
// label's edges; an optional background fills the label. Layout updates can be locked to run once after
// several changes. Words may be filled in idle time (delayed init modes 1 and 2) instead of at once.
#pragma once

#include "KIV_Array.h"
#include "KIV_Font.h"
#include "KIV_IdleCall.h"
#include "KIV_IdleCallControl.h"
#include "KIV_Layer.h"
#include "KIV_PageLayout.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"
#include "KIV_StringBuilder.h"
#include "KIV_StyledText.h"
#include "KIV_TextStyle.h"

namespace Kiv {

class MultiLabel : public Layer {
public:
    // The device property that chooses how words get their texts, and its modes.
    static constexpr int PROPERTY_DELAYED_INIT = 1;
    static constexpr int DELAYED_INIT_SHOWN = 1;   // words appear as they are filled
    static constexpr int DELAYED_INIT_HIDDEN = 2;  // words appear together once all are filled
    static constexpr int DELAYED_INIT_NONE = 3;    // every word is filled at once

    explicit MultiLabel(Visual* parentVisual);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    // --- Text ---
    // Rebuilds every word; an equal text with nothing added since changes nothing.
    virtual void SetText(Str* value);
    // Appends words to the last paragraph in the font and style (null: the label's); does not lay out.
    virtual void AddText(Str* value, Font* wordFont, TextStyle* wordStyle);
    // The text, followed by everything added since.
    Str* GetText() const;
    int AddParagraph(int horizontalAlignment, double vertIndent);
    void AddToken(Layer* token);
    Array<Layer*>* GetTokens(int from, int to) const { return pageLayout->GetTokens(from, to); }
    int GetTokenPos() const { return pageLayout->GetTokenPos(); }
    int GetWordCount() const { return words->GetCount(); }
    StyledText* GetWord(int index) const { return words->GetAt(index); }

    // --- Font and style (the same object changes nothing) ---
    void SetFont(Font* value);
    Font* GetFont() const { return font; }
    void SetStyle(TextStyle* value);
    TextStyle* GetStyle() const { return style; }
    // Sizes the label to its text at maxWidth; when it is then larger than maxWidth × maxHeight (a limit of
    // 0 or less is no limit), scales the font down in one proportional step and sizes it again.
    void EnsureFit(double maxWidth, double maxHeight);

    // --- Paragraph settings: the defaults of new paragraphs, and every existing one ---
    void SetHorizontalAlignment(int alignment);
    void SetHorizontalAlignment(int paragraph, int alignment);
    int GetHorizontalAlignment() const { return horizontalAlignment; }
    void SetVerticalAlignment(int alignment);
    int GetVerticalAlignment() const { return pageLayout->GetVerticalAlignment(); }
    void SetFirstLineIndent(double x);
    void SetFirstLineIndent(int paragraph, double x);
    double GetFirstLineIndent() const { return firstLineIndent; }
    void SetLineIndent(double x);
    void SetLineIndent(int paragraph, double x);
    double GetLineIndent() const { return lineIndent; }
    // The first line indent becomes the width of "MM".
    void SetOptimalFirstLineIndent();
    void SetLineSpace(double space);
    double GetLineSpace() const { return lineSpace; }
    void SetParagraphSpace(double space);
    double GetParagraphSpace() const { return pageLayout->GetParagraphSpace(); }
    void SetVertIndent(int paragraph, double space);
    double GetVertIndent(int paragraph) const { return pageLayout->GetVertIndent(paragraph); }

    // --- Indents between the label's edges and its text (used at the next size change) ---
    void SetIndent(double left, double top, double right, double bottom);
    void SetIndent(double all) { SetIndent(all, all, all, all); }
    void SetLeftIndent(double x) { leftIndent = x; }
    void SetTopIndent(double y) { topIndent = y; }
    void SetRightIndent(double x) { rightIndent = x; }
    void SetBottomIndent(double y) { bottomIndent = y; }
    double GetLeftIndent() const { return leftIndent; }
    double GetTopIndent() const { return topIndent; }
    double GetRightIndent() const { return rightIndent; }
    double GetBottomIndent() const { return bottomIndent; }

    // --- Layers ---
    // Fills the label below the text; null removes it.
    void SetBackground(Layer* layer);
    Layer* GetBackground() const { return background; }
    // For the last paragraph.
    void SetStreamlinedLayer(Layer* layer);
    Layer* GetStreamlinedLayer() const;
    PageLayout* GetPageLayout() const { return pageLayout; }

    // --- Layout ---
    void LockLayoutUpdate() { layoutLocked = true; }
    // Runs one pass when one was asked for while locked.
    void UnlockLayoutUpdate();
    int GetLineCount() const { return pageLayout->GetLineCount(); }
    int CalcLineCount(double width);
    double GetContentWidth() const { return pageLayout->GetContentWidth(); }
    double GetContentHeight() const { return pageLayout->GetContentHeight(); }
    void SetDelayedInitMode(int mode);
    int GetDelayedInitMode() const { return delayedInitMode; }

    // The page layout's sizes with the indents taken from the offer and added to the answer.
    void SetOptimalSize(double width, bool useContentWidth);
    void SetOptimalSize(double width, double) override { SetOptimalSize(width, true); }
    Size* GetOptimalSize(double width, double height) override;
    double GetOptimalHeight(double width) override;
    void OnSize() override;

protected:
    // A pass of the page layout, or a pending mark while locked.
    void UpdateLayout();
    // The text becomes value with nothing added; every word and paragraph goes.
    void ResetText(Str* value);

private:
    // A line feed appends a paragraph: with the label's defaults, or with the last paragraph's alignment
    // and vertical indent (copyLast).
    void CutIntoWords(Str* value, Font* wordFont, TextStyle* wordStyle, bool atParagraphStart, bool copyLast);
    void AppendParagraph(bool copyLast);
    Size* MeasureText(Str* value, Font* measured);
    void AddWord(Str* word, Font* wordFont, TextStyle* wordStyle);
    void UpdateFontMetrics();
    void DelayedInit(IdleCallControl* control);
    void FillNextWord();
    template <class F>
    void ForEachParagraph(F&& apply);

    Ptr<Str> text;
    Ptr<StringBuilder> added;
    Ptr<Font> font;
    Ptr<TextStyle> style;
    int horizontalAlignment = ParagraphForPageLayoutLayer::ALIGN_LEFT;
    double firstLineIndent = 0;
    double lineIndent = 0;
    double lineSpace = 0;
    double leftIndent = 0;
    double topIndent = 0;
    double rightIndent = 0;
    double bottomIndent = 0;
    Ptr<PageLayout> pageLayout;
    Ptr<Layer> background;
    Ptr<Array<StyledText*>> words;
    Ptr<Array<Str*>> pendingWords;  // null where the word's text is set
    int delayedInitMode;
    int nextWord = 0;
    Ptr<IdleCall> idleCall;
    bool layoutLocked = false;
    bool layoutPending = false;
    bool sizingSelf = false;
};

}  // namespace Kiv

// A multi-line label whose text is written in a small tag language: "<p>" starts a paragraph, "<<" is a
// literal "<", and the caller's named elements switch the font and style between their opening and closing
// tags, or insert pictures, layers and fixed spaces among the words ("<star/>"), or put a layer beside the
// paragraph. Tags of names that are not registered, unmatched closing tags and a "<" at the very end are
// dropped; a streamline or layer tag whose layer is already placed in the label is ignored, so a text can
// never place one layer twice.
#pragma once

#include "KIV_Delegator.h"
#include "KIV_ElementForMarkupLabel.h"
#include "KIV_Map.h"
#include "KIV_MultiLabel.h"
#include "KIV_StringBuilder.h"

namespace Kiv {

class MarkupLabel : public MultiLabel {
public:
    explicit MarkupLabel(Visual* parentVisual);

    // Rebuilds the label from the marked-up text in one paragraph of the label's alignment, and lays out.
    void SetText(Str* value) override;
    void AddText(Str* value) { AddText(value, nullptr, nullptr); }
    // Appends the marked-up text; null font or style: the label's. Does not lay out.
    void AddText(Str* value, Font* textFont, TextStyle* textStyle) override;

    // --- Elements (a name registered again replaces its element) ---
    // At least one of font and style.
    void AddStyleElement(Str* name, Font* elementFont, TextStyle* elementStyle);
    void AddImageElement(Str* name, Image* image, double width, double height);
    void AddStreamlineElement(Str* name, Layer* layer);
    // Links are not supported in text: their tags are a programming error.
    void AddLinkElement(Str* name, Delegator* delegator);
    void AddLinkElement(Str* name, Str* text);
    void AddLayerElement(Str* name, Layer* layer);
    void AddSpaceElement(Str* name, double width);
    void ClearElements() { elements->Clear(); }
    // "p", the one name the language itself defines.
    static bool IsStandardElement(Str* name);

private:
    struct Scan;

    void AddElement(ElementForMarkupLabel* element);
    void Flush(Scan& scan);
    void HandleTag(Scan& scan, Str* name, bool closing, bool selfClosing);
    void HandleStyleTag(Scan& scan, ElementForMarkupLabel* element, bool closing, bool selfClosing);

    Ptr<Map<Str*, ElementForMarkupLabel*>> elements;
};

}  // namespace Kiv

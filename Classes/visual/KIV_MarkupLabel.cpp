/*
 * Parses marked-up text in one pass and feeds the result to MultiLabel as words, paragraphs and
 * tokens. AddText collects plain text in a buffer; at a tag, Flush hands the buffer on in the
 * style on top of the stack, and HandleTag then acts on the tag's name. Elements are looked up
 * during parsing, so they must be registered before the text is set, and registering one later
 * does not change text already parsed. The scan state lives for one AddText call, so a style left
 * open ends with it.
 */
#include "KIV_MarkupLabel.h"

#include "KIV_Assert.h"
#include "KIV_Sprite.h"

namespace Kiv {

// The state of one AddText: the style entries (the text's own at the bottom) and the plain text not yet
// cut into words.
struct MarkupLabel::Scan {
    Ptr<Array<ElementForMarkupLabel*>> stack = new Array<ElementForMarkupLabel*>();
    Ptr<StringBuilder> buffer = new StringBuilder();

    // The style in force. AddText pushes the text's own entry first and HandleStyleTag never
    // removes it, so there is always a last entry.
    ElementForMarkupLabel* Top() const { return stack->GetLast(); }
};

MarkupLabel::MarkupLabel(Visual* parentVisual) : MultiLabel(parentVisual) {
    elements = new Map<Str*, ElementForMarkupLabel*>();
}

void MarkupLabel::SetText(Str* value) {
    KIV_ASSERT(value != nullptr);
    ResetText(Str::Empty);
    // Needed before any text: MultiLabel::AddText and AddToken both assert that a paragraph
    // exists.
    AddParagraph(GetHorizontalAlignment(), 0);
    AddText(value, GetFont(), GetStyle());
    UpdateLayout();
}

void MarkupLabel::AddText(Str* value, Font* textFont, TextStyle* textStyle) {
    KIV_ASSERT(value != nullptr);
    Scan scan;
    scan.stack->Add(Ptr<ElementForMarkupLabel>(
        ElementForMarkupLabel::CreateStyle(Str::Empty, textFont != nullptr ? textFont : GetFont(),
                                           textStyle != nullptr ? textStyle : GetStyle())));
    const std::string& s = value->GetString();
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const size_t lt = s.find('<', i);
        if (lt == std::string::npos) {
            scan.buffer->Append(Ptr<Str>(Str::Create(s.substr(i))));
            break;
        }
        scan.buffer->Append(Ptr<Str>(Str::Create(s.substr(i, lt - i))));
        if (lt + 1 == n) break;
        if (s[lt + 1] == '<') {
            // An escaped "<" stays in the buffer without a flush, so "a<<b" becomes the single
            // word "a<b" rather than three pieces.
            scan.buffer->AppendChar('<');
            i = lt + 2;
            continue;
        }
        const bool closing = s[lt + 1] == '/';
        // Must come before the tag is handled: the text so far belongs to the old style and stands
        // before whatever the tag inserts.
        Flush(scan);
        const size_t gt = s.find('>', lt + 1);
        if (gt == std::string::npos) break;
        const size_t nameStart = lt + (closing ? 2 : 1);
        // For "<star/>" at 0, gt is 6 and nameStart 1, so the slash at 5 is cut off and "star"
        // remains. In "</>" nameStart equals gt, which keeps its one slash from counting twice;
        // the name is empty and the tag is skipped. Names are not trimmed: "<star />" looks up
        // "star" with a trailing space.
        const bool selfClosing = gt > nameStart && s[gt - 1] == '/';
        const size_t nameEnd = selfClosing ? gt - 1 : gt;
        if (nameEnd > nameStart) {
            HandleTag(scan, Ptr<Str>(Str::Create(s.substr(nameStart, nameEnd - nameStart))), closing,
                      selfClosing);
        }
        i = gt + 1;
    }
    Flush(scan);
}

void MarkupLabel::Flush(Scan& scan) {
    if (scan.buffer->GetLength() == 0) return;
    MultiLabel::AddText(Ptr<Str>(scan.buffer->ToString()), scan.Top()->GetFont(), scan.Top()->GetStyle());
    scan.buffer = new StringBuilder();
}

void MarkupLabel::HandleTag(Scan& scan, Str* name, bool closing, bool selfClosing) {
    // Checked before the map, so an element registered as "p" is never reached. "</p>" and "<p/>"
    // have no effect.
    if (IsStandardElement(name)) {
        if (!closing && !selfClosing) AddParagraph(GetHorizontalAlignment(), 0);
        return;
    }
    ElementForMarkupLabel* element = elements->TryGet(name, nullptr);
    if (element == nullptr) return;
    switch (element->GetKind()) {
        case ElementForMarkupLabel::KIND_STYLE:
            HandleStyleTag(scan, element, closing, selfClosing);
            break;
        case ElementForMarkupLabel::KIND_IMAGE: {
            // A new sprite is made for the tag, so one image element can appear many times, unlike
            // a layer element.
            Ptr<Sprite> picture = Sprite::Create(this, element->GetImage());
            picture->SetSize(element->GetWidth(), element->GetHeight());
            AddToken(picture);
            break;
        }
        case ElementForMarkupLabel::KIND_STREAMLINE:
            if (!GetPageLayout()->IsPlaced(element->GetLayer())) SetStreamlinedLayer(element->GetLayer());
            break;
        case ElementForMarkupLabel::KIND_LINK:
            KIV_ASSERT(false);
            break;
        case ElementForMarkupLabel::KIND_LAYER:
            if (!GetPageLayout()->IsPlaced(element->GetLayer())) AddToken(element->GetLayer());
            break;
        case ElementForMarkupLabel::KIND_SPACE: {
            Ptr<Layer> space = new Layer(this);
            space->SetSize(element->GetWidth(), 0);
            AddToken(space);
            break;
        }
        default:
            KIV_ASSERT(false);
    }
}

void MarkupLabel::HandleStyleTag(Scan& scan, ElementForMarkupLabel* element, bool closing, bool selfClosing) {
    if (selfClosing) return;
    if (!closing) {
        scan.stack->Add(Ptr<ElementForMarkupLabel>(element->CompletedFrom(scan.Top())));
        return;
    }
    // Only the innermost style can be closed: in "<b><i>x</b>y" the top entry is i, so "</b>" is
    // dropped and y keeps the style of i. The count check protects the text's own entry at the
    // bottom.
    if (scan.stack->GetCount() > 1 && scan.Top()->GetName()->Equals(element->GetName()))
        scan.stack->RemoveAt(scan.stack->GetCount() - 1);
}

void MarkupLabel::AddElement(ElementForMarkupLabel* element) {
    elements->Set(element->GetName(), element);
}

void MarkupLabel::AddStyleElement(Str* name, Font* elementFont, TextStyle* elementStyle) {
    AddElement(
        Ptr<ElementForMarkupLabel>(ElementForMarkupLabel::CreateStyle(name, elementFont, elementStyle)));
}

void MarkupLabel::AddImageElement(Str* name, Image* image, double width, double height) {
    AddElement(Ptr<ElementForMarkupLabel>(ElementForMarkupLabel::CreateImage(name, image, width, height)));
}

void MarkupLabel::AddStreamlineElement(Str* name, Layer* layer) {
    AddElement(Ptr<ElementForMarkupLabel>(ElementForMarkupLabel::CreateStreamline(name, layer)));
}

void MarkupLabel::AddLinkElement(Str* name, Delegator* delegator) {
    AddElement(Ptr<ElementForMarkupLabel>(ElementForMarkupLabel::CreateLink(name, delegator, nullptr)));
}

void MarkupLabel::AddLinkElement(Str* name, Str* text) {
    AddElement(Ptr<ElementForMarkupLabel>(ElementForMarkupLabel::CreateLink(name, nullptr, text)));
}

void MarkupLabel::AddLayerElement(Str* name, Layer* layer) {
    AddElement(Ptr<ElementForMarkupLabel>(ElementForMarkupLabel::CreateLayer(name, layer)));
}

void MarkupLabel::AddSpaceElement(Str* name, double width) {
    AddElement(Ptr<ElementForMarkupLabel>(ElementForMarkupLabel::CreateSpace(name, width)));
}

bool MarkupLabel::IsStandardElement(Str* name) {
    KIV_ASSERT(name != nullptr);
    return name->GetString() == "p";
}

}  // namespace Kiv

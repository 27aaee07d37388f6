/*
 * Each factory makes an element of one kind and fills in just the fields that kind uses, leaving
 * the others null or 0. A style element may lack its font or its text style, and CompletedFrom
 * then combines it with another element to get the full pair.
 */
#include "KIV_ElementForMarkupLabel.h"

#include "KIV_Assert.h"

namespace Kiv {

ElementForMarkupLabel::ElementForMarkupLabel(int elementKind, Str* elementName)
    : kind(elementKind), name(elementName) {
    KIV_ASSERT(elementName != nullptr);
}

ElementForMarkupLabel* ElementForMarkupLabel::CreateStyle(Str* name, Font* font, TextStyle* style) {
    // One of the two may be null, but not both.
    KIV_ASSERT(font != nullptr || style != nullptr);
    auto* element = new ElementForMarkupLabel(KIND_STYLE, name);
    element->font = font;
    element->style = style;
    return element;
}

ElementForMarkupLabel* ElementForMarkupLabel::CreateImage(Str* name, Image* image, double width,
                                                          double height) {
    KIV_ASSERT(image != nullptr);
    auto* element = new ElementForMarkupLabel(KIND_IMAGE, name);
    element->image = image;
    element->width = width;
    element->height = height;
    return element;
}

ElementForMarkupLabel* ElementForMarkupLabel::CreateStreamline(Str* name, Layer* layer) {
    KIV_ASSERT(layer != nullptr);
    auto* element = new ElementForMarkupLabel(KIND_STREAMLINE, name);
    // Streamline and layer elements share this field, so the kind must be checked to tell them
    // apart.
    element->layer = layer;
    return element;
}

// Neither the delegator nor the text is asserted, so readers of a link must allow for null in
// both.
ElementForMarkupLabel* ElementForMarkupLabel::CreateLink(Str* name, Delegator* delegator, Str* text) {
    auto* element = new ElementForMarkupLabel(KIND_LINK, name);
    element->linkDelegator = delegator;
    element->linkText = text;
    return element;
}

ElementForMarkupLabel* ElementForMarkupLabel::CreateLayer(Str* name, Layer* layer) {
    KIV_ASSERT(layer != nullptr);
    auto* element = new ElementForMarkupLabel(KIND_LAYER, name);
    element->layer = layer;
    return element;
}

ElementForMarkupLabel* ElementForMarkupLabel::CreateSpace(Str* name, double width) {
    auto* element = new ElementForMarkupLabel(KIND_SPACE, name);
    element->width = width;
    return element;
}

ElementForMarkupLabel* ElementForMarkupLabel::CompletedFrom(ElementForMarkupLabel* current) {
    if (font && style) return this;
    // An element with a font but no style keeps its font and takes current's style. The result is
    // a new element and this one stays incomplete, so it can be completed again from a different
    // current.
    return CreateStyle(name, font ? font.Get() : current->font.Get(),
                       style ? style.Get() : current->style.Get());
}

}  // namespace Kiv

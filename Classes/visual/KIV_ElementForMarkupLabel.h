// One named element of a markup label: what its tag does in the text (switch the font and style, insert a
// picture, a layer or a fixed space, put a layer beside the paragraph, or a link, which text may not use).
#pragma once

#include "KIV_Delegator.h"
#include "KIV_Font.h"
#include "KIV_Image.h"
#include "KIV_Layer.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"
#include "KIV_TextStyle.h"

namespace Kiv {

class ElementForMarkupLabel : public Object {
public:
    static constexpr int KIND_STYLE = 0;
    static constexpr int KIND_IMAGE = 1;
    static constexpr int KIND_STREAMLINE = 2;
    static constexpr int KIND_LINK = 3;
    static constexpr int KIND_LAYER = 4;
    static constexpr int KIND_SPACE = 5;

    ElementForMarkupLabel(int kind, Str* name);

    static ElementForMarkupLabel* CreateStyle(Str* name, Font* font, TextStyle* style);
    static ElementForMarkupLabel* CreateImage(Str* name, Image* image, double width, double height);
    static ElementForMarkupLabel* CreateStreamline(Str* name, Layer* layer);
    static ElementForMarkupLabel* CreateLink(Str* name, Delegator* delegator, Str* text);
    static ElementForMarkupLabel* CreateLayer(Str* name, Layer* layer);
    static ElementForMarkupLabel* CreateSpace(Str* name, double width);

    int GetKind() const { return kind; }
    Str* GetName() const { return name; }
    Font* GetFont() const { return font; }
    TextStyle* GetStyle() const { return style; }
    Image* GetImage() const { return image; }
    double GetWidth() const { return width; }
    double GetHeight() const { return height; }
    Layer* GetLayer() const { return layer; }
    Delegator* GetLinkDelegator() const { return linkDelegator; }
    Str* GetLinkText() const { return linkText; }

    // A style entry with this element's name, font and style, each missing one taken from current.
    ElementForMarkupLabel* CompletedFrom(ElementForMarkupLabel* current);

private:
    int kind;
    Ptr<Str> name;
    Ptr<Font> font;
    Ptr<TextStyle> style;
    Ptr<Image> image;
    double width = 0;
    double height = 0;
    Ptr<Layer> layer;
    Ptr<Delegator> linkDelegator;
    Ptr<Str> linkText;
};

}  // namespace Kiv

#include "KIV_PDTextLayerImpl.h"

#include <cmath>

#include "vorra/Engine.h"

namespace Kiv {

namespace {

// The engine renders whole pixel sizes; the font's size is truncated as it is for drawing.
int PixelSize(Font* font) {
    return static_cast<int>(font->GetSize());
}

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsValidUTF8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        char32_t code = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0x80) {
            return false;
        }
        if (text.size() - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

PDTextLayerImpl::PDTextLayerImpl()
    : PDLayerImpl(std::make_unique<vorra::SpriteNode>()), sprite(static_cast<vorra::SpriteNode*>(GetNode())) {
    sprite->SetFit(vorra::SpriteNode::Fit::Natural);
    text = Str::Empty;
    font = Font::CreateDefault(1.0);
    color = Color::Black;
    ApplyColor();
}

Size* PDTextLayerImpl::Measure(Str* value, Font* measured) {
    KIV_ASSERT(value != nullptr && measured != nullptr);
    if (!IsValidUTF8(value->GetString())) return new Size(0, 0);
    int w = 0;
    int h = 0;
    if (!vorra::Engine::Get().Text().Measure(value->GetString(), measured->GetPath(), PixelSize(measured), &w,
                                             &h))
        return new Size(0, 0);
    return new Size(w, h);
}

void PDTextLayerImpl::SetText(Str* value) {
    KIV_ASSERT(value != nullptr);
    if (text->GetString() == value->GetString()) return;
    text = value;
    Render();
}

void PDTextLayerImpl::SetFont(Font* value) {
    KIV_ASSERT(value != nullptr);
    if (value == font) return;
    font = value;
    Render();
}

void PDTextLayerImpl::SetColor(Color* value) {
    KIV_ASSERT(value != nullptr);
    color = value;
    ApplyColor();
}

void PDTextLayerImpl::UpdateTransparency(int inherited) {
    PDLayerImpl::UpdateTransparency(inherited);
    ApplyColor();
}

void PDTextLayerImpl::ApplyColor() {
    sprite->SetTint(static_cast<std::uint8_t>(color->GetR()), static_cast<std::uint8_t>(color->GetG()),
                    static_cast<std::uint8_t>(color->GetB()));
    sprite->SetOpacity(static_cast<std::uint8_t>(GetEffectiveTransparency() * color->GetA() / 255));
}

// Empty or invalid text draws nothing and measures 0 × 0.
void PDTextLayerImpl::Render() {
    Ptr<Size> size = Measure(text, font);
    textWidth = size->GetWidth();
    textHeight = size->GetHeight();
    if (text->GetLength() == 0 || textWidth == 0) {
        sprite->SetTexture(vorra::TexturePtr());
        return;
    }
    sprite->SetTexture(
        vorra::Engine::Get().Text().Render(text->GetString(), font->GetPath(), PixelSize(font)));
}

}  // namespace Kiv

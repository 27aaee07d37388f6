/*
 * Renders a layer's text into a texture and shows it on a sprite. SetText and SetFont lead to
 * Render, which measures first and then either reuses the shared texture or asks the engine for a
 * new one. Colour and fading never render again: they go through ApplyColor as the sprite's tint
 * and opacity. The module's start-up function must run before Font is asked to measure through the
 * engine.
 */
#include "KIV_PDTextLayerImpl.h"

#include <cmath>
#include <memory>
#include <string>

#include "KIV_HostBridge.h"
#include "KIV_Library.h"
#include "vorra/Engine.h"

namespace Kiv {

namespace {

// The engine renders whole pixel sizes; the font's size is truncated as it is for drawing.
int PixelSize(Font* font) {
    return static_cast<int>(font->GetSize());
}

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsValidUTF8(const std::string& text) {
    // Each pass decodes one character: the lead byte gives the number of continuation bytes and
    // the top bits, and each continuation adds six bits. For C3 A9, code starts as 3 and becomes 3
    // × 64 + 0x29 = 0xE9.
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
            // Catches stray continuation bytes, C0 and C1, which could only start overlong forms,
            // and F5 upwards.
            return false;
        }
        // The bytes left include the lead, so they must exceed extra; this keeps the loop below
        // from reading past a cut-off character.
        if (text.size() - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Two-byte forms need no check, as a lead of C2 or more already gives at least 0x80. E0 80
        // 80 decodes to 0 and is refused here.
        bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// The last texture rendered for any text layer, with what it shows. Held weakly: a texture lives only while
// a node shows it, and never beyond the engine.
struct SharedTexture {
    std::string text;
    std::string fontName;
    int px = 0;
    std::weak_ptr<vorra::Texture> texture;
    float x = 0, y = 0, w = 0, h = 0;
};

SharedTexture& Shared() {
    static SharedTexture shared;
    return shared;
}

}  // namespace

void _KivInitModulePDTextLayerImpl() {
    Font::SetTextMeasurer(&PDTextLayerImpl::MeasureWithEngine);
    Font::SetDefaultSizeSource(&PDTextLayerImpl::GetHostDefaultFontSize);
}

KIV_REGISTER_MODULE(PDTextLayerImpl, KIV_INIT_LEVEL_DEFAULT);

int PDTextLayerImpl::_renderCount = 0;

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
    return measured->_MeasureText(value);
}

Size* PDTextLayerImpl::MeasureWithEngine(Str* value, Font* measured) {
    vorra::Engine& engine = vorra::Engine::Get();
    if (!engine.IsInitialised() || !IsValidUTF8(value->GetString())) return new Size(0, 0);
    int w = 0;
    int h = 0;
    if (!engine.Text().Measure(value->GetString(), measured->GetPath(), PixelSize(measured), &w, &h))
        return new Size(0, 0);
    return new Size(w, h);
}

// The host must answer it: the framework has no size of its own to fall back on.
int PDTextLayerImpl::GetHostDefaultFontSize() {
    HostBridge* bridge = HostBridge::Current();
    KIV_ASSERT(bridge != nullptr);
    return bridge->getDefaultFontSize();
}

void PDTextLayerImpl::SetText(Str* value) {
    KIV_ASSERT(value != nullptr);
    // Compares the characters, not the pointers, so an equal string in another object costs no
    // rendering.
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
    // The base call must come first: it stores the inherited value and sets the node's opacity
    // without the colour's alpha, which ApplyColor then replaces. Children get the layer's value,
    // untouched by the text colour's alpha.
    PDLayerImpl::UpdateTransparency(inherited);
    ApplyColor();
}

void PDTextLayerImpl::ApplyColor() {
    sprite->SetTint(static_cast<std::uint8_t>(color->GetR()), static_cast<std::uint8_t>(color->GetG()),
                    static_cast<std::uint8_t>(color->GetB()));
    // With an effective transparency of 128 and a colour alpha of 128, the opacity is 128 × 128 /
    // 255 = 64.
    sprite->SetOpacity(static_cast<std::uint8_t>(GetEffectiveTransparency() * color->GetA() / 255));
}

// Empty or invalid text draws nothing and measures 0 × 0; a lone space draws nothing but has its size.
void PDTextLayerImpl::Render() {
    if (text->GetLength() == 0) {
        textWidth = textHeight = 0;
        sprite->SetTexture(vorra::TexturePtr());
        return;
    }
    Ptr<Size> size = Measure(text, font);
    textWidth = size->GetWidth();
    textHeight = size->GetHeight();
    // The measured size is already stored, so a space still takes up room in the layout.
    if (text->GetString() == " " || textWidth == 0) {
        sprite->SetTexture(vorra::TexturePtr());
        return;
    }
    SharedTexture& shared = Shared();
    const int px = PixelSize(font);
    // Locking holds the texture until the sprite has taken it, even if the last other layer
    // showing it lets go.
    vorra::TexturePtr reused = shared.texture.lock();
    if (reused && shared.text == text->GetString() && shared.fontName == font->GetName()->GetString() &&
        shared.px == px) {
        sprite->SetTexture(reused, shared.x, shared.y, shared.w, shared.h);
        return;
    }
    vorra::TextureRegion region = vorra::Engine::Get().Text().Render(text->GetString(), font->GetPath(), px);
    ++_renderCount;
    shared = SharedTexture{
        text->GetString(), font->GetName()->GetString(), px, region.texture, region.x, region.y, region.w,
        region.h};
    sprite->SetTexture(region);
}

}  // namespace Kiv

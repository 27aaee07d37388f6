// Test doubles of the text tests: a measurer that counts what it is asked (10 pixels per byte, 20 high), a
// fixture on the drawing window that installs it, and helpers to read the text backends' placement.
#pragma once

#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "KIV_Font.h"

namespace KivTest {

inline std::vector<std::string> g_measured;

inline Kiv::Size* CountingMeasurer(Kiv::Str* text, Kiv::Font*) {
    g_measured.push_back(text->GetString());
    return new Kiv::Size(10.0 * text->GetLength(), 20);
}

inline int g_defaultFontSize = 20;
inline int TestDefaultFontSize() {
    return g_defaultFontSize;
}

class TextTest : public ImageLayerTest {
protected:
    void SetUp() override {
        ImageLayerTest::SetUp();
        savedMeasurer = Kiv::Font::GetTextMeasurer();
        savedSizeSource = Kiv::Font::GetDefaultSizeSource();
        Kiv::Font::SetTextMeasurer(&CountingMeasurer);
        Kiv::Font::SetDefaultSizeSource(&TestDefaultFontSize);
        g_measured.clear();
    }
    void TearDown() override {
        Kiv::Font::SetTextMeasurer(savedMeasurer);
        Kiv::Font::SetDefaultSizeSource(savedSizeSource);
        ImageLayerTest::TearDown();
    }

    // "left,top" of a fake text backend.
    static std::string At(Kiv::PDTextLayer* layer) {
        auto* fake = dynamic_cast<FakePDLayer*>(layer);
        return Num(fake->left) + "," + Num(fake->top);
    }

    Kiv::Font::TextMeasurer savedMeasurer = nullptr;
    Kiv::Font::DefaultSizeSource savedSizeSource = nullptr;
};

}  // namespace KivTest

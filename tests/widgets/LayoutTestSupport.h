// Test doubles of the layout and scroller tests: layers whose optimal size follows from the room offered
// (a block of text of a given area, a picture of given proportions), a layer that takes a touch as a button
// does and logs what it gets, and bounds written as short texts.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "KIV_Layer.h"
#include "KIV_Size.h"
#include "VisualTestSupport.h"

namespace KivTest {

// "left top width height", each with at most two decimals.
inline std::string Bounds(Kiv::Layer* layer) {
    char text[96];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f %.2f", layer->GetLeft(), layer->GetTop(),
                  layer->GetWidth(), layer->GetHeight());
    std::string s = text;
    std::string out;
    // Trailing zeros of each number go: "16.67 0 50 20".
    std::size_t start = 0;
    while (start < s.size()) {
        std::size_t end = s.find(' ', start);
        std::string number = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
        if (number == "-0") number = "0";
        out += (out.empty() ? "" : " ") + number;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Text-like: never narrower than its longest word, and as tall as its area needs at the width it gets.
class TextBlock : public Kiv::Layer {
public:
    TextBlock(Kiv::Visual* owner, double minWidth, double area)
        : Layer(owner), minWidth(minWidth), area(area) {}
    double GetOptimalHeight(double width) override { return area / std::max(width, minWidth); }
    double GetOptimalWidth(double height) override { return std::max(minWidth, area / height); }
    Kiv::Size* GetOptimalSize(double width, double) override {
        double w = std::max(width, minWidth);
        return new Kiv::Size(w, area / w);
    }

    double minWidth;
    double area;
};

// Picture-like: keeps its proportions, height = width × aspect.
class Picture : public Kiv::Layer {
public:
    Picture(Kiv::Visual* owner, double aspect) : Layer(owner), aspect(aspect) {}
    double GetOptimalHeight(double width) override { return width * aspect; }
    double GetOptimalWidth(double height) override { return height / aspect; }
    Kiv::Size* GetOptimalSize(double width, double height) override {
        double w = std::min(width, height / aspect);
        return new Kiv::Size(w, w * aspect);
    }

    double aspect;
};

// Takes a touch as a button does (captures it on begin) and logs "press", "tap" (an end while
// it still held the touch) and "lost" (its capture was taken).
class PressProbe : public Kiv::Layer {
public:
    PressProbe(Kiv::Visual* owner, std::vector<std::string>* log) : Layer(owner), log(log) {}
    bool OnSingleTouchBegin(Kiv::SingleTouchEvent*) override {
        log->push_back("press");
        holding = SetCapture();
        return true;
    }
    bool OnSingleTouchEnd(Kiv::SingleTouchEvent*) override {
        if (!holding) return false;
        holding = false;
        ReleaseThisCapture();
        log->push_back("tap");
        return true;
    }
    void OnCaptureCanceled() override {
        if (!holding) return;
        holding = false;
        log->push_back("lost");
    }

    std::vector<std::string>* log;
    bool holding = false;
};

}  // namespace KivTest

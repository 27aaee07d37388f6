// Test doubles of the image and drawing layers' tests: a device whose images are loaded fakes of their
// registered size, and a fixture with it on the fake window backend, which hands out image, sheet,
// clipping, painter and particle backends that record what they are given.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "KIV_Controller.h"
#include "KIV_ImageBase.h"
#include "KIV_PDTexture.h"
#include "NullDevice.h"
#include "VisualTestSupport.h"

namespace KivTest {

class FakeTexture : public Kiv::PDTexture {
public:
    FakeTexture(int w, int h) : width(w), height(h) {}
    int GetPixelWidth() override { return width; }
    int GetPixelHeight() override { return height; }
    int width;
    int height;
};

// Registered resources load as fake textures of their registered size; loads are counted.
class ImageDevice : public NullDevice {
public:
    Kiv::PDImageResource* GetImageResource(int index) override { return resources.at(index); }
    int GetImageResourceCount() override { return static_cast<int>(resources.size()); }
    Kiv::Image* LoadImage(Kiv::PDImageResource* resource, bool load) override {
        if (!load) return new Kiv::Image(nullptr, Kiv::ImageRect{}, resource);
        ++loads;
        return new Kiv::Image(new FakeTexture(resource->GetWidth(), resource->GetHeight()), Kiv::ImageRect{},
                              resource);
    }
    std::vector<Kiv::Ptr<Kiv::PDImageResource>> resources;
    int loads = 0;
};

class QuietController : public Kiv::Controller {
public:
    bool IsActive() override { return true; }
};

// The image and drawing layers' name for the fake window backend.
using FakeDrawingWindow = FakePDWindow;

// The layer tree's fixture with a device whose image registry the test fills.
class ImageLayerTest : public VisualTest {
protected:
    void SetUp() override {
        VisualTest::SetUp();
        drawing = backend;
        device = new ImageDevice();
        controller = new QuietController();
        Kiv::Device::_Prepare(device, controller);
        Kiv::ImageBase::_KivInitClass();
        holder = new Kiv::Layer(window);
        window->AddLayer(holder, 0);
    }
    void TearDown() override {
        holder = nullptr;
        Kiv::ImageBase::_KivInitClass();
        Kiv::Device::_KivInitClass();
        device = nullptr;
        controller = nullptr;
        drawing = nullptr;
        VisualTest::TearDown();
    }

    // Registers one variant of name per size, then builds the registry.
    void Register(const char* name, std::vector<std::pair<int, int>> sizes) {
        for (auto [w, h] : sizes) {
            std::string file = std::string(name) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            device->resources.push_back(
                new Kiv::PDImageResource(Kiv::Str::Create(file), Kiv::Str::Create(name), w, h));
        }
        Kiv::ImageBase::_KivInitClass();
        Kiv::ImageBase::Init();
    }
    static Kiv::Ptr<Kiv::Str> S(const char* text) { return Kiv::Str::Create(text); }
    // A loaded image without resource.
    static Kiv::Image* Loaded(int w, int h) {
        return new Kiv::Image(new FakeTexture(w, h), Kiv::ImageRect{}, nullptr);
    }
    // The width of the loaded variant an image (or a tile of it) draws from; -1 for none.
    static int VariantWidth(Kiv::Image* image) {
        return image && image->IsLoaded() ? image->GetTexture()->GetPixelWidth() : -1;
    }

    // A top-level layer (which fills the window) to hold the layers under test at their own sizes.
    Kiv::Ptr<Kiv::Layer> holder;
    Kiv::Ptr<FakeDrawingWindow> drawing;
    Kiv::Ptr<ImageDevice> device;
    Kiv::Ptr<QuietController> controller;
};

}  // namespace KivTest

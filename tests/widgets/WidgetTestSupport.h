// The widgets' fixture: the text tests' window (fake backends, a measurer of 10 pixels per byte and 20 high,
// the window's own "W" 18 high) with a recorder that logs every notification a control sends, stamped with
// the manual clock, and touches given in window coordinates.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "KIV_FrameworkObject.h"
#include "KIV_Integer.h"
#include "KIV_WeakDelegator.h"
#include "TextTestSupport.h"

namespace KivTest {

// Logs "<what> [id] @<seconds>" for each method number it was given a name for.
class Recorder : public Kiv::FrameworkObject {
public:
    Recorder(std::vector<std::string>* log, const double* clock) : log(log), clock(clock) {}
    bool IsActive() override { return true; }
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override {
        std::string line = names.at(methodId);
        if (params && params->GetCount() > 0) {
            if (auto* id = dynamic_cast<Kiv::Integer*>(params->GetAt(0)))
                line.append(" ").append(std::to_string(id->Get()));
        }
        if (const auto it = states.find(methodId); it != states.end()) line.append(" ").append(it->second());
        line.append(" @").append(Num(*clock));
        log->push_back(line);
        return true;
    }
    // A weak delegator for a method logged as what, followed by what state answers (when given).
    Kiv::Delegator* Delegate(const std::string& what, std::function<std::string()> state = nullptr) {
        int number = Kiv::METHOD_APPLICATION_FIRST + static_cast<int>(names.size());
        names[number] = what;
        if (state) states[number] = std::move(state);
        return CreateWeakDelegator(number);
    }

    std::vector<std::string>* log;
    const double* clock;
    std::map<int, std::string> names;
    std::map<int, std::function<std::string()>> states;
};

class WidgetTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        recorder = new Recorder(&log, &clock);
    }
    void TearDown() override {
        recorder = nullptr;
        TextTest::TearDown();
    }

    void Down(double x, double y) { window->HandleSingleTouchBegin(x, y, 0, 1); }
    void MoveTo(double x, double y) { window->HandleSingleTouchMove(x, y); }
    void Up() { window->HandleSingleTouchEnd(); }
    void Tap(double x, double y) {
        Down(x, y);
        Up();
    }
    template <class T>
    T* Put(Kiv::Layer* parent, T* layer, double l, double t, double w, double h, int z = 0) {
        parent->AddLayer(layer, z);
        layer->SetBounds(l, t, w, h);
        return layer;
    }

    Kiv::Ptr<Recorder> recorder;
};

}  // namespace KivTest

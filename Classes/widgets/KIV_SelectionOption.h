// An option row that is one touch target: a click area over the whole row shows the selected background
// while pressed, plays the click sound when a finger goes down and reports a click as a change.
#pragma once

#include "KIV_ClickArea.h"
#include "KIV_OptionRow.h"
#include "KIV_Str.h"

namespace Kiv {

class SelectionOption : public OptionRow {
public:
    static constexpr int CLICK_AREA_Z = 1000;

    SelectionOption(Visual* owner, Layer* selectedBackground, Layer* control);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    void SetClickSound(Str* name) { clickSound = name; }
    Str* GetClickSound() const { return clickSound; }
    static void SetDefaultClickSound(Str* name) { _defaultClickSound = name; }
    static Str* GetDefaultClickSound() { return _defaultClickSound; }
    Layer* GetSelectedBackground() const { return selectedBackground; }
    ClickArea* GetClickArea() const { return clickArea; }

    void OnSize() override;

    static void _KivInitClass();

private:
    Ptr<ClickArea> clickArea;
    Ptr<Layer> selectedBackground;
    Ptr<Str> clickSound;

    static Ptr<Str> _defaultClickSound;
};

}  // namespace Kiv

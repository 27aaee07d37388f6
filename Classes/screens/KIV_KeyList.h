// The help screen's list of keys: each row a key's name in the left column and what it does beside it, both
// wrapped within their column; the key column is as wide as the longest name, up to a share of the list.
#pragma once

#include "KIV_Array.h"
#include "KIV_Font.h"
#include "KIV_Layer.h"
#include "KIV_MultiLabel.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"
#include "KIV_TextStyle.h"

namespace Tintwell {

class KeyList : public Kiv::Layer {
public:
    // A longer key name than this share of the list wraps.
    static constexpr double KEY_COLUMN_SHARE = 0.45;

    KeyList(Kiv::Visual* owner, Kiv::Font* keyFont, Kiv::TextStyle* keyStyle, Kiv::Font* actionFont,
            Kiv::TextStyle* actionStyle);

    void AddRow(Kiv::Str* keys, Kiv::Str* action);
    int GetRowCount() const { return keyLabels->GetCount(); }
    Kiv::MultiLabel* GetKeyLabel(int row) const { return keyLabels->GetAt(row); }
    Kiv::MultiLabel* GetActionLabel(int row) const { return actionLabels->GetAt(row); }

    double GetOptimalHeight(double width) override { return Arrange(width, false); }
    void OnSize() override { Arrange(GetWidth(), true); }

private:
    Kiv::MultiLabel* CreateLabel(Kiv::Str* text, Kiv::Font* font, Kiv::TextStyle* style);
    double KeyColumnWidth(double width);
    // The rows' height in width; with place, the labels are also put there.
    double Arrange(double width, bool place);

    Kiv::Ptr<Kiv::Font> keyFont;
    Kiv::Ptr<Kiv::TextStyle> keyStyle;
    Kiv::Ptr<Kiv::Font> actionFont;
    Kiv::Ptr<Kiv::TextStyle> actionStyle;
    Kiv::Ptr<Kiv::Array<Kiv::MultiLabel*>> keyLabels = new Kiv::Array<Kiv::MultiLabel*>();
    Kiv::Ptr<Kiv::Array<Kiv::MultiLabel*>> actionLabels = new Kiv::Array<Kiv::MultiLabel*>();
};

}  // namespace Tintwell

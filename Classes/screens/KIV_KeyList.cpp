/*
 * Lays out a two-column table whose labels sit in two parallel arrays, one entry in each per row.
 * Height queries and size changes run the same Arrange pass, so both wrap the text at the same
 * column widths. Adding a row places nothing; its labels get their bounds at the next OnSize.
 */
#include "KIV_KeyList.h"

#include <algorithm>
#include <cmath>

#include "KIV_Size.h"

namespace Tintwell {

using namespace Kiv;

KeyList::KeyList(Visual* owner, Font* keys, TextStyle* keysStyle, Font* actions, TextStyle* actionsStyle)
    : Layer(owner), keyFont(keys), keyStyle(keysStyle), actionFont(actions), actionStyle(actionsStyle) {}

void KeyList::AddRow(Str* keys, Str* action) {
    keyLabels->Add(Ptr<MultiLabel>(CreateLabel(keys, keyFont, keyStyle)));
    actionLabels->Add(Ptr<MultiLabel>(CreateLabel(action, actionFont, actionStyle)));
}

MultiLabel* KeyList::CreateLabel(Str* text, Font* font, TextStyle* style) {
    auto* label = new MultiLabel(this);
    label->SetFont(font);
    label->SetStyle(style);
    label->SetText(text);
    label->SetTouchTransparentFlag(true);
    AddLayer(label, GetLayerCount());
    return label;
}

// Rounding up keeps the widest name from wrapping over a fraction of a pixel. At width 410 the cap
// is floor(184.5) = 184, so a widest name of 95.3 gives 96 and one of 250 gives 184.
double KeyList::KeyColumnWidth(double width) {
    double widest = 0;
    for (MultiLabel* label : *keyLabels) {
        Ptr<Size> size = MeasureText(label->GetText(), keyFont);
        widest = std::max(widest, std::ceil(size->GetWidth()));
    }
    return std::min(widest, std::floor(width * KEY_COLUMN_SHARE));
}

double KeyList::Arrange(double width, bool place) {
    const double gap = GetDefIndent();
    const double rowGap = std::round(GetMinIndent() / 2);
    const double keyWidth = KeyColumnWidth(width);
    // In a list narrower than the key column plus the gap, the difference would be negative.
    const double actionWidth = std::max(0.0, width - keyWidth - gap);
    double y = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        MultiLabel* key = keyLabels->GetAt(row);
        MultiLabel* action = actionLabels->GetAt(row);
        const double height =
            std::max(key->GetOptimalHeight(keyWidth), action->GetOptimalHeight(actionWidth));
        if (place) {
            key->SetBounds(0, y, keyWidth, height);
            action->SetBounds(keyWidth + gap, y, actionWidth, height);
        }
        y += height + (row + 1 < GetRowCount() ? rowGap : 0);
    }
    return y;
}

}  // namespace Tintwell

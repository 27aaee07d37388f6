// The generated game texts are string-table constants: ready before any level-1 initialiser, listed in
// table order.
#include <gtest/gtest.h>

#include "KIV_GameTexts.h"
#include "KIV_Library.h"

namespace {

// Runs at level 1, after every string-table constant of level 2.
bool g_gameTextsReadyAtLevel1 = false;
void _KivInitModuleGameTextsTestProbe() {
    g_gameTextsReadyAtLevel1 = Tintwell::_STR_CANCEL != nullptr;
}
KIV_REGISTER_MODULE(GameTextsTestProbe, Kiv::KIV_INIT_LEVEL_FONT);

TEST(GameTexts, ExistBeforeLevel1InitialisersInTableOrder) {
    Kiv::_InitLibrary();
    EXPECT_TRUE(g_gameTextsReadyAtLevel1);
    ASSERT_NE(Tintwell::_STR_CANCEL, nullptr);
    EXPECT_EQ(Tintwell::_STR_CANCEL->GetSource()->GetString(), "Cancel");
    EXPECT_EQ(Tintwell::_STR_LEVEL_COMPLETED->GetSource()->GetString(), "Level\ncompleted!");
    EXPECT_EQ(Tintwell::GAME_TEXTS[14], &Tintwell::_STR_CANCEL);
}

}  // namespace

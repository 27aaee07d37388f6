/*
 * Supplies the picture and two texts of a celebration whose steps are run by CelebrationScene. The
 * elements are built once, placed by LayoutElements and made visible one after another by the
 * AppearElements methods, the particles moving on to each text as it shows.
 */
#include "KIV_StarsCompletedScene.h"

#include "KIV_AppConst.h"
#include "KIV_GameTexts.h"
#include "KIV_SkinManager.h"

namespace Tintwell {

using namespace Kiv;

void StarsCompletedScene::OnSceneInit() {
    CelebrationScene::OnSceneInit();
    picture = Sprite::Create(this, AppConst::IMAGE_ALLSTARS);
    AddElement(picture);
    title = new MultiLabel(this);
    AddLabel(title, TITLE_SCALE, SkinManager::styleText, _STR_ALL_STARS_COLLECTED->Load());
    praise = new MultiLabel(this);
    AddLabel(praise, PRAISE_SCALE, Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(GOLD)))),
             _STR_MASTER->Load());
}

void StarsCompletedScene::LayoutElements() {
    // The width sets the size first, and the height FitPicture allows can only shrink it. This
    // must precede Gap, which is given the final heights of all three elements.
    picture->AdjustSizeForWidth(PICTURE_WIDTH * GetWidth());
    const double fitted = FitPicture(picture->GetHeight());
    if (fitted < picture->GetHeight()) picture->AdjustSizeForHeight(fitted);
    const double g = Gap(picture->GetHeight() + title->GetHeight() + praise->GetHeight());
    picture->SetTopLocation(g);
    title->SetTopLocation(picture->GetBottom() + g);
    praise->SetTopLocation(title->GetBottom() + g);
    // Centred last, since resizing the picture changes its width.
    for (Layer* layer : {static_cast<Layer*>(picture.Get()), static_cast<Layer*>(title.Get()),
                         static_cast<Layer*>(praise.Get())})
        layer->CenterHorz();
}

Layer* StarsCompletedScene::AppearElements1() {
    picture->SetVisibleFlag(true);
    return picture;
}

void StarsCompletedScene::AppearElements2() {
    title->SetVisibleFlag(true);
    MoveParticlesTo(title);
}

void StarsCompletedScene::AppearElements3() {
    praise->SetVisibleFlag(true);
    MoveParticlesTo(praise);
}

}  // namespace Tintwell

/*
 * Stacks a picture with its ribbon, a title and a hint in one centred column and reveals them in
 * three steps: the body, then the ribbon, then both texts together. OnSceneInit creates the
 * elements, and the layout and appearance steps use them without null checks, so it has to run
 * first.
 */
#include "KIV_PackagesCompletedScene.h"

#include "KIV_AppConst.h"
#include "KIV_GameTexts.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_PackageManager.h"
#include "KIV_SkinManager.h"
#include "KIV_StarsCompletedScene.h"

namespace Tintwell {

using namespace Kiv;

void PackagesCompletedScene::OnSceneInit() {
    CelebrationScene::OnSceneInit();
    body = Sprite::Create(this, AppConst::IMAGE_ALLPACKS_BODY);
    AddElement(body);
    ribbon = Sprite::Create(this, AppConst::IMAGE_ALLPACKS_RIBBON);
    AddElement(ribbon);
    title = new MultiLabel(this);
    AddLabel(title, TITLE_SCALE, SkinManager::styleText, _STR_ALL_PACKAGES_COMPLETED->Load());
    hint = new MultiLabel(this);
    // With 299 of 300 stars the hint calls for more; with 300 of 300 the label still exists but
    // holds an empty text.
    const bool starsMissing =
        PackageManager::GetEarnedStarCount() < PackageManager::Shared()->GetTotalStarCount();
    AddLabel(hint, 1, Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(GOLD)))),
             starsMissing ? _STR_TRY_MORE_STARS->Load() : Str::Empty);
}

void PackagesCompletedScene::LayoutElements() {
    body->AdjustSizeForWidth(PICTURE_WIDTH * GetWidth());
    const double fitted = FitPicture(body->GetHeight());
    // The width is tried first; the fitted height is applied only when it is smaller, so this step
    // can shrink the picture but not enlarge it.
    if (fitted < body->GetHeight()) body->AdjustSizeForHeight(fitted);
    ribbon->AdjustSizeForWidth(body->GetWidth());
    // The ribbon lies over the body, so its height is left out of the sum.
    const double g = Gap(body->GetHeight() + title->GetHeight() + hint->GetHeight());
    body->SetTopLocation(g);
    ribbon->SetTopLocation(body->GetTop() + RIBBON_TOP * body->GetHeight());
    title->SetTopLocation(body->GetBottom() + g);
    hint->SetTopLocation(title->GetBottom() + g);
    for (Layer* layer : {static_cast<Layer*>(body.Get()), static_cast<Layer*>(ribbon.Get()),
                         static_cast<Layer*>(title.Get()), static_cast<Layer*>(hint.Get())})
        layer->CenterHorz();
}

Layer* PackagesCompletedScene::AppearElements1() {
    body->SetVisibleFlag(true);
    return body;
}

void PackagesCompletedScene::AppearElements2() {
    ribbon->SetVisibleFlag(true);
    MoveParticlesTo(ribbon);
}

void PackagesCompletedScene::AppearElements3() {
    title->SetVisibleFlag(true);
    hint->SetVisibleFlag(true);
    MoveParticlesTo(title);
}

void PackagesCompletedScene::Close() {
    if (AppConst::FORCE_ALLSTARS_EARNED)
        OpenNext(Ptr<ClassFactory>(new LayerClassFactory<StarsCompletedScene>()));
    else
        ShowPackageList();
}

}  // namespace Tintwell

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
    title->SetFont(Ptr<Font>(SkinManager::fontText->Copy(TITLE_SCALE)));
    title->SetStyle(SkinManager::styleText);
    title->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    title->SetText(_STR_ALL_PACKAGES_COMPLETED->Load());
    AddElement(title);
    hint = new MultiLabel(this);
    hint->SetFont(SkinManager::fontText);
    hint->SetStyle(Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(GOLD)))));
    hint->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    PackageManager* packs = PackageManager::Shared();
    hint->SetText(PackageManager::GetEarnedStarCount() < packs->GetTotalStarCount()
                      ? _STR_TRY_MORE_STARS->Load()
                      : Str::Empty);
    AddElement(hint);
}

void PackagesCompletedScene::LayoutElements() {
    const double w = GetWidth();
    body->AdjustSizeForWidth(PICTURE_WIDTH * w);
    ribbon->AdjustSizeForWidth(PICTURE_WIDTH * w);
    title->SetOptimalSize(LABEL_WIDTH * w, false);
    hint->SetOptimalSize(LABEL_WIDTH * w, false);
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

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
    title->SetFont(Ptr<Font>(SkinManager::fontText->Copy(TITLE_SCALE)));
    title->SetStyle(SkinManager::styleText);
    title->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    title->SetText(_STR_ALL_STARS_COLLECTED->Load());
    AddElement(title);
    praise = new MultiLabel(this);
    praise->SetFont(Ptr<Font>(SkinManager::fontText->Copy(PRAISE_SCALE)));
    praise->SetStyle(Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(GOLD)))));
    praise->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    praise->SetText(_STR_MASTER->Load());
    AddElement(praise);
}

void StarsCompletedScene::LayoutElements() {
    const double w = GetWidth();
    picture->AdjustSizeForWidth(PICTURE_WIDTH * w);
    title->SetOptimalSize(LABEL_WIDTH * w, false);
    praise->SetOptimalSize(LABEL_WIDTH * w, false);
    const double g = Gap(picture->GetHeight() + title->GetHeight() + praise->GetHeight());
    picture->SetTopLocation(g);
    title->SetTopLocation(picture->GetBottom() + g);
    praise->SetTopLocation(title->GetBottom() + g);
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

#include "KIV_PackageCompletedScene.h"

#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_Audio.h"
#include "KIV_Config.h"
#include "KIV_GameTexts.h"
#include "KIV_ImageBase.h"
#include "KIV_Integer.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_MainWindow.h"
#include "KIV_PackageManager.h"
#include "KIV_PackagesCompletedScene.h"
#include "KIV_SkinManager.h"
#include "KIV_StarsCompletedScene.h"

namespace Tintwell {

using namespace Kiv;

Ptr<Package> PackageCompletedScene::_package;

bool PackageCompletedScene::Report(AppNavigationScene* from, Puzzle* puzzle) {
    Config* config = Config::Shared();
    Package* package = PackageManager::Shared()->FindPackage(config->GetReportPackage());
    if (!package || !puzzle || package != puzzle->GetPackage()) return false;
    config->SetReportPackage(Str::Empty);
    config->SaveAndFlush();
    _package = package;
    from->Next(Ptr<ClassFactory>(new LayerClassFactory<PackageCompletedScene>()));
    AppController::Shared()->StartBackgroundMusic(nullptr);
    Audio::PreloadBackground(AppConst::SOUND_BK_MENU);
    return true;
}

PackageCompletedScene::PackageCompletedScene(Visual* parent) : CelebrationScene(parent) {
    KIV_ASSERT(_package != nullptr);
    notAllStars = _package->GetEarnedStarCount() != _package->GetTotalStarCount();
}

void PackageCompletedScene::OnSceneInit() {
    CelebrationScene::OnSceneInit();
    balls = new FlashingBalls(this);
    balls->SetDimension(BALL_COLUMNS, 1);
    AddElement(balls);
    name = new MultiLabel(this);
    name->SetFont(Ptr<Font>(SkinManager::fontText->Copy(NAME_SCALE)));
    name->SetStyle(SkinManager::styleText);
    name->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    name->SetText(_package->GetDisplayName());
    AddElement(name);
    CreateCompletionLine();
    CreateStarsLine();
}

void PackageCompletedScene::CreateCompletionLine() {
    completion = new MultiLabel(this);
    completion->SetFont(Ptr<Font>(SkinManager::fontText->Copy(LINE_SCALE)));
    completion->SetStyle(Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(GOLD)))));
    completion->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    completion->SetParagraphSpace(GetDefIndent());
    if (notAllStars) {
        Ptr<Str> levels = Integer::Format(_package->GetCount());
        completion->SetText(Ptr<Str>(
            Ptr<Str>(Str::Create("@2/@3\n@1"))->Format(_STR_PACKAGE_COMPLETED->Load(), levels, levels)));
    } else {
        completion->SetText(_STR_ALL_STARS_COLLECTED->Load());
    }
    AddElement(completion);
}

void PackageCompletedScene::CreateStarsLine() {
    stars = new MarkupLabel(this);
    stars->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    if (notAllStars) {
        stars->SetFont(SkinManager::fontText);
        stars->SetStyle(Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(GREEN)))));
        stars->SetText(_STR_TRY_MORE_STARS->Load());
    } else {
        const double side = STAR_SCALE * MeasureHeight(SkinManager::fontText);
        const int pixels = static_cast<int>(side);
        stars->AddImageElement(Ptr<Str>(Str::Create("star")),
                               Ptr<Image>(ImageBase::LoadBestMatch(AppConst::IMAGE_USERSTAR, pixels, pixels)),
                               side, side);
        stars->SetFont(Ptr<Font>(SkinManager::fontText->Copy(LINE_SCALE)));
        stars->SetStyle(Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(GOLD)))));
        stars->SetText(Ptr<Str>(Ptr<Str>(Str::Create("<star/> @1/@2"))
                                    ->Format(Ptr<Str>(Integer::Format(_package->GetEarnedStarCount())),
                                             Ptr<Str>(Integer::Format(_package->GetTotalStarCount())))));
    }
    AddElement(stars);
}

void PackageCompletedScene::LayoutElements() {
    const double w = GetWidth();
    const double d = GetDefIndent();
    const double s = GetScreenBase() * BALL_SIZE;
    balls->SetSize(BALL_COLUMNS * s, s);
    for (MultiLabel* label : {name.Get(), completion.Get(), static_cast<MultiLabel*>(stars.Get())})
        label->SetOptimalSize(LABEL_WIDTH * w, false);
    const double g =
        Gap(balls->GetHeight() + d + name->GetHeight() + completion->GetHeight() + stars->GetHeight());
    balls->SetTopLocation(g);
    name->SetTopLocation(balls->GetBottom() + d);
    completion->SetTopLocation(name->GetBottom() + g);
    stars->SetTopLocation(completion->GetBottom() + g);
    for (Layer* layer : {static_cast<Layer*>(balls.Get()), static_cast<Layer*>(name.Get()),
                         static_cast<Layer*>(completion.Get()), static_cast<Layer*>(stars.Get())})
        layer->CenterHorz();
}

void PackageCompletedScene::OnSceneFrame(double seconds) {
    if (countdown > 0) {
        countdown -= seconds;
        return;
    }
    balls->OnFrame();
}

Layer* PackageCompletedScene::AppearElements1() {
    balls->SetVisibleFlag(true);
    name->SetVisibleFlag(true);
    return balls;
}

void PackageCompletedScene::AppearElements2() {
    completion->SetVisibleFlag(true);
    MoveParticlesTo(completion);
}

void PackageCompletedScene::AppearElements3() {
    stars->SetVisibleFlag(true);
    MoveParticlesTo(stars);
}

void PackageCompletedScene::Close() {
    MainWindow::Shared()->ChangeBackground(AppConst::IMAGE_BK);
    PackageManager* packs = PackageManager::Shared();
    if (notAllStars || AppConst::FORCE_ALLPACKAGES_COMPLETED) {
        if (AppConst::FORCE_ALLPACKAGES_COMPLETED ||
            packs->GetCompletedLevelCount() == packs->GetTotalLevelCount())
            OpenNext(Ptr<ClassFactory>(new LayerClassFactory<PackagesCompletedScene>()));
        else
            ShowPackageList();
        return;
    }
    if (AppConst::FORCE_ALLSTARS_EARNED || PackageManager::GetEarnedStarCount() == packs->GetTotalStarCount())
        OpenNext(Ptr<ClassFactory>(new LayerClassFactory<StarsCompletedScene>()));
    else
        ShowPackageList();
}

}  // namespace Tintwell

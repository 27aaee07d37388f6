/*
 * Celebrates a finished package in stages and then chooses the next screen. Report leaves the
 * package in the static _package and opens the scene through a class factory; the constructor
 * takes only a parent, so the static is how the package gets in. The constructor works out
 * notAllStars, which selects both the texts and the way Close goes on. OnSceneInit creates the
 * elements, LayoutElements places them, and the AppearElements methods reveal them from top to
 * bottom.
 */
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

// Returns false and changes nothing unless the package named in the settings is found and is the
// one the given puzzle belongs to.
bool PackageCompletedScene::Report(AppNavigationScene* from, Puzzle* puzzle) {
    Config* config = Config::Shared();
    Package* package = PackageManager::Shared()->FindPackage(config->GetReportPackage());
    if (!package || !puzzle || package != puzzle->GetPackage()) return false;
    // The waiting name is overwritten and saved before the scene opens, so the change holds even
    // if the game ends during the celebration.
    config->SetReportPackage(Str::Empty);
    config->SaveAndFlush();
    // Must be set before Next, because the scene's constructor asserts it and reads its stars.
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
    AddLabel(name, NAME_SCALE, SkinManager::styleText, _package->GetDisplayName());
    CreateCompletionLine();
    CreateStarsLine();
}

void PackageCompletedScene::CreateCompletionLine() {
    completion = new MultiLabel(this);
    completion->SetParagraphSpace(GetDefIndent());
    Ptr<Str> text = _STR_ALL_STARS_COLLECTED->Load();
    if (notAllStars) {
        // The package is complete, so its level count stands for both numbers: 20 levels give
        // "20/20" with the completion text on the line below.
        Ptr<Str> levels = Integer::Format(_package->GetCount());
        text = Ptr<Str>(Str::Create("@2/@3\n@1"))->Format(_STR_PACKAGE_COMPLETED->Load(), levels, levels);
    }
    AddLabel(completion, LINE_SCALE, Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(GOLD)))), text);
}

// With stars missing this is only an invitation to collect more. Otherwise it shows a star picture
// and the counts, which are equal here, such as 60/60.
void PackageCompletedScene::CreateStarsLine() {
    stars = new MarkupLabel(this);
    if (notAllStars) {
        AddLabel(stars, 1, Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(GREEN)))),
                 _STR_TRY_MORE_STARS->Load());
        return;
    }
    const double side = STAR_SCALE * MeasureHeight(SkinManager::fontText);
    const int pixels = static_cast<int>(side);
    // The element's name has to match the <star/> tag in the text below. The picture is chosen by
    // whole pixels but drawn at the unrounded size.
    stars->AddImageElement(Ptr<Str>(Str::Create("star")),
                           Ptr<Image>(ImageBase::LoadBestMatch(AppConst::IMAGE_USERSTAR, pixels, pixels)),
                           side, side);
    Ptr<Str> count = Ptr<Str>(Str::Create("<star/> @1/@2"))
                         ->Format(Ptr<Str>(Integer::Format(_package->GetEarnedStarCount())),
                                  Ptr<Str>(Integer::Format(_package->GetTotalStarCount())));
    AddLabel(stars, LINE_SCALE, Ptr<TextStyle>(TextStyle::Create(Ptr<Color>(Color::RGB(GOLD)))), count);
}

// The balls are sized first, since their height goes into both FitLabels and Gap. The gap g goes
// above the balls and above each of the two lower labels, while the name stays only d below the
// balls: with g 40, d 10 and balls 50 high, the name starts at 100. Each top is taken from the
// bottom of the element before it, so the order matters.
void PackageCompletedScene::LayoutElements() {
    const double d = GetDefIndent();
    const double s = GetScreenBase() * BALL_SIZE;
    balls->SetSize(BALL_COLUMNS * s, s);
    const double g = Gap(balls->GetHeight() + d + FitLabels(balls->GetHeight() + d));
    balls->SetTopLocation(g);
    name->SetTopLocation(balls->GetBottom() + d);
    completion->SetTopLocation(name->GetBottom() + g);
    stars->SetTopLocation(completion->GetBottom() + g);
    for (Layer* layer : {static_cast<Layer*>(balls.Get()), static_cast<Layer*>(name.Get()),
                         static_cast<Layer*>(completion.Get()), static_cast<Layer*>(stars.Get())})
        layer->CenterHorz();
}

void PackageCompletedScene::OnSceneFrame(double seconds) {
    // The balls wait until the countdown has run out; the frame that uses up the rest still
    // returns, so they start on the next one.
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
    // With stars missing, the completed levels of all packages decide between the final scene and
    // the list; with all stars, only the overall star total does. FORCE_ALLPACKAGES_COMPLETED
    // takes this branch whatever the stars, so FORCE_ALLSTARS_EARNED matters only when it is off.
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

#include "KIV_HomeScene.h"

#include <algorithm>
#include <string>

#include "KIV_AboutScene.h"
#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_AppMessageBox.h"
#include "KIV_AppPlatform.h"
#include "KIV_AppUtils.h"
#include "KIV_Assert.h"
#include "KIV_Audio.h"
#include "KIV_Config.h"
#include "KIV_ContinueGameScene.h"
#include "KIV_DelayAction.h"
#include "KIV_Device.h"
#include "KIV_GameTexts.h"
#include "KIV_HelpScene.h"
#include "KIV_HomeNotices.h"
#include "KIV_Integer.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_MarkupLabel.h"
#include "KIV_MoveSizeToAction.h"
#include "KIV_MoveToAction.h"
#include "KIV_NewsMessageBox.h"
#include "KIV_ObjectCast.h"
#include "KIV_OptionScene.h"
#include "KIV_PackageManager.h"
#include "KIV_PackagesScene.h"
#include "KIV_ParallelAction.h"
#include "KIV_Platform.h"
#include "KIV_Random.h"
#include "KIV_RepeatAction.h"
#include "KIV_SceneAppearance.h"
#include "KIV_SkinManager.h"
#include "KIV_SplittedSprite.h"
#include "KIV_StatisticScene.h"
#include "KIV_TransparencyAction.h"
#include "KIV_UrlPolicy.h"

namespace Tintwell {

using namespace Kiv;

namespace {

// The layers from the bottom up; the news arrow is above them all.
constexpr int Z_LOGO = 0;
constexpr int Z_LOGO_DROPS = 1;
constexpr int Z_BUTTONS = 2;
constexpr int Z_TWINKLES = 3;

// The logo's width as a share of the screen's, and where its drops and twinkles sit on it.
constexpr double LOGO_WIDTH_PORTRAIT = 0.8;
constexpr double LOGO_WIDTH_LANDSCAPE = 0.4;
// At most this share of a landscape screen's width for the main buttons, so that a narrow window keeps room
// for the icon column beside them.
constexpr double BUTTONS_WIDTH_LANDSCAPE = 0.6;
constexpr double DROPS_WIDTH = 0.849;
constexpr double DROPS_TOP = 0.84;
constexpr double TWINKLE_WIDTH = 0.2;
constexpr double TWINKLE_CENTRES[2][2] = {{0.3, 0.5}, {0.85, 0.55}};
constexpr double TWINKLE_PAUSE_MIN = 0.3;
constexpr double TWINKLE_PAUSE_MAX = 1.0;
constexpr double TWINKLE_FADE_IN = 0.8;
constexpr double TWINKLE_FADE_OUT = 0.4;
constexpr double DROPS_FADE_IN = 0.5;
constexpr double DISAPPEAR_SECONDS = 0.2;
// The news arrow: a sixth of the screen base wide, bobbing twice by a fifth of its width, then resting.
constexpr double ARROW_WIDTH = 1.0 / 6;
constexpr double ARROW_BOB = 0.2;
constexpr double ARROW_BOB_SECONDS = 0.2;
constexpr double ARROW_REST_SECONDS = 0.5;
constexpr int ARROW_REPEATS = 100000;
constexpr double ARROW_FADE_OUT = 0.5;
constexpr double NEWS_PICTURE_HEIGHT = 0.25;
constexpr double NEWS_BUTTON_SCALE = 0.6;
constexpr double NEWS_BUTTON_CAPS = 0.12;
constexpr double NEWS_APPEAR_SECONDS = 0.5;
constexpr double NEWS_DISAPPEAR_SECONDS = 0.4;
constexpr double CANCEL_HEIGHT = 0.95;
constexpr int NEWS_PANEL_SIDES = 2;
constexpr const char* NEWS_PICTURE_ELEMENT = "image";
constexpr const char* NEWS_PICTURE_TAG = "<image/>";

// Downloaded text shown as it is: every "<" doubled, so that nothing in it is read as a tag.
Str* PlainMarkup(Str* text) {
    std::string out;
    for (char c : text->GetString()) {
        out += c;
        if (c == '<') out += '<';
    }
    return Str::Create(out);
}

}  // namespace

HomeScene::HomeScene(Visual* parent) : AppNavigationScene(parent) {}

// --- Construction ---

void HomeScene::OnSceneInit() {
    InitializeNavigation(Ptr<ClassFactory>(new LayerClassFactory<HomeScene>()));
    logo = Sprite::Create(this, AppConst::IMAGE_LOGO);
    logoDrops = Sprite::Create(this, AppConst::IMAGE_LOGODROPS);
    AddLayer(logo, Z_LOGO);
    AddLayer(logoDrops, Z_LOGO_DROPS);
    struct MainButton {
        Ptr<Button>* slot;
        LocalStr* text;
        int method;
    };
    const MainButton mainButtons[] = {{&play, _STR_PLAY, METHOD_PLAY},
                                      {&options, _STR_OPTIONS, METHOD_OPTIONS},
                                      {&moreGames, _STR_MORE_GAMES, METHOD_MORE_GAMES},
                                      {&help, _STR_HELP, METHOD_HELP}};
    for (const MainButton& b : mainButtons) {
        *b.slot = SkinManager::CreateButtonLarge(this, b.text->Load());
        (*b.slot)->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(b.method)));
        AddLayer(*b.slot, Z_BUTTONS);
    }
    statistics = SkinManager::CreateIconButton(this, AppConst::IMAGE_BUTTON_STAT);
    statistics->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_STATS)));
    AddLayer(statistics, Z_BUTTONS);
    info = SkinManager::CreateIconButton(this, AppConst::IMAGE_BUTTON_INFO);
    info->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_INFO)));
    AddLayer(info, Z_BUTTONS);
    for (Ptr<Sprite>& twinkle : twinkles) {
        twinkle = Sprite::Create(this, AppConst::IMAGE_HIGHLIGHT);
        twinkle->SetVisibleFlag(false);
        twinkle->SetTouchTransparentFlag(true);
        AddLayer(twinkle, Z_TWINKLES);
    }
}

// --- Layout ---

void HomeScene::OnSceneUpdateLayout() {
    const bool portrait = IsPortrait();
    LayoutLogo(GetWidth() * (portrait ? LOGO_WIDTH_PORTRAIT : LOGO_WIDTH_LANDSCAPE), GetDefIndent());
    double gap = 0;
    const double buttonHeight = LayoutMainButtons(&gap);
    if (portrait) {
        LayoutIconRow(buttonHeight, gap);
    } else {
        LayoutIconColumn(buttonHeight);
    }
    LayoutTwinkles();
    if (newsArrow != nullptr) PlaceNewsArrow();
}

void HomeScene::LayoutLogo(double width, double indent) {
    logo->AdjustSizeForWidth(width);
    logo->SetTopLocation(indent);
    logo->CenterHorz();
    logoDrops->AdjustSizeForWidth(DROPS_WIDTH * logo->GetWidth());
    logoDrops->SetTopLocation(logo->GetTop() + DROPS_TOP * logo->GetHeight());
    logoDrops->CenterHorz();
}

// Play at least half the screen wide, all four as wide as the widest (never wider than the screen leaves
// room for), and as high as the room under the drops allows, spaced by equal gaps with two above Play (and
// the icons' room below in portrait).
double HomeScene::LayoutMainButtons(double* gap) {
    const double w = GetWidth();
    const bool portrait = IsPortrait();
    Button* buttons[] = {play, options, moreGames, help};
    for (Button* b : buttons)
        b->SetOptimalSize();
    if (play->GetWidth() < w / 2) play->SetWidth(w / 2);
    double widest = 0;
    for (Button* b : buttons)
        widest = std::max(widest, b->GetWidth());
    // A resized window may be narrower than the buttons' texts want.
    widest = std::min(widest, portrait ? w - 2 * GetMinIndent() : w * BUTTONS_WIDTH_LANDSCAPE);
    const double free = GetHeight() - logoDrops->GetBottom();
    const int rows = portrait ? 5 : 4;
    const double height = std::min(0.9 * free / rows, play->GetHeight());
    *gap = (free - rows * height) / (portrait ? 8 : 7);
    double top = logoDrops->GetBottom() + 2 * *gap;
    for (Button* b : buttons) {
        b->SetSize(widest, height);
        b->CenterHorz();
        b->SetTopLocation(top);
        top += height + *gap;
    }
    return height;
}

// Statistics and info from the left edge, on a line under Help or at the bottom; with no social service the
// info button goes to the right edge.
void HomeScene::LayoutIconRow(double buttonHeight, double gap) {
    const double w = GetWidth();
    const double side = std::min(buttonHeight, 0.9 * w / 5);
    const double edge = std::min((w - 5 * side) / 6, side / 6);
    const double centre =
        std::max(help->GetTop() + 2 * gap + buttonHeight, GetHeight() - edge - side) + side / 2;
    statistics->SetSize(side);
    info->SetSize(side);
    statistics->CenterVert(centre);
    info->CenterVert(centre);
    statistics->SetLeftLocation(edge);
    info->SetRightLocation(w - edge);
}

// Statistics bottom left, info bottom right, beside the column of the main buttons.
void HomeScene::LayoutIconColumn(double buttonHeight) {
    const double w = GetWidth();
    const double h = GetHeight();
    const double room = w - play->GetWidth();
    const double side = std::min(buttonHeight, 0.9 * room / 2);
    const double edge = std::min((room - 2 * side) / 4, side / 8);
    statistics->SetSize(side);
    info->SetSize(side);
    statistics->SetLeftLocation(edge);
    MakeColumn(h - edge, -edge, statistics, nullptr);
    MakeColumn(h - edge, -edge, info, nullptr);
    info->SetRightLocation(w - edge);
}

void HomeScene::LayoutTwinkles() {
    for (int i = 0; i < 2; ++i) {
        twinkles[i]->AdjustSizeForWidth(logo->GetWidth() * TWINKLE_WIDTH);
        twinkles[i]->Center(logo->GetLeft() + TWINKLE_CENTRES[i][0] * logo->GetWidth(),
                            logo->GetTop() + TWINKLE_CENTRES[i][1] * logo->GetHeight());
    }
}

// --- Appearance ---

void HomeScene::OnScenePrepareContent(SceneAppearance* appearance, bool showing) {
    appearance->TopGroup(logo);
    for (Sprite* twinkle : twinkles)
        appearance->Ignore(twinkle);
    if (newsArrow != nullptr) appearance->Ignore(newsArrow);
    if (showing) {
        appearance->Ignore(logoDrops);
        logoDrops->SetVisibleFlag(false);
    }
    const double d = GetDefIndent();
    const bool portrait = IsPortrait();
    appearance->BeginSequence(portrait ? SceneAppearance::DIRECTION_LEFT : SceneAppearance::DIRECTION_BOTTOM,
                              1.5 * d);
    for (Layer* b : {play.Get(), options.Get(), moreGames.Get(), help.Get()})
        appearance->AddSequenceItem(b);
    appearance->EndSequence();
    appearance->BeginSequence(SceneAppearance::DIRECTION_BOTTOM, (portrait ? 0.5 : 1.5) * d);
    appearance->AddSequenceItem(statistics);
    appearance->AddSequenceItem(info);
    appearance->EndSequence();
}

void HomeScene::OnSceneAppeared() {
    logoDrops->SetTransparency(0);
    logoDrops->SetVisibleFlag(true);
    Ptr<Action> fade = new TransparencyAction(logoDrops, 0, 255, DROPS_FADE_IN);
    fade->Start(logoDrops);
    const bool ratingChanged = OfferRating();
    const bool newsChanged = OfferNews();
    if (ratingChanged || newsChanged) Config::Shared()->SaveAndFlush();
}

// Each notice is decided anew every time the home screen shows; every change of the settings is saved at
// once.
bool HomeScene::OfferRating() {
    Ptr<Integer> solved = new Integer(0);
    PackageManager::Shared()->GetStats(nullptr, solved, nullptr);
    Config* config = Config::Shared();
    const int64_t now = Device::GetTimeSecUTC();
    bool changed = HomeNotices::UpdateRating(config, solved->Get(), now, AppPlatform::GetRateControl());
    Ptr<Str> text =
        config->GetRateGameUpdate() ? AppPlatform::GetRateUpdateText() : AppPlatform::GetRateText();
    if (text == nullptr ||
        !HomeNotices::IsRatingDue(config, solved->Get(), now, AppController::Shared()->IsLevelCompleted()))
        return changed;
    HomeNotices::RecordRating(config, solved->Get(), now);
    ShowRatingRequest(text);
    return true;
}

void HomeScene::ShowRatingRequest(Str* text) {
    Ptr<AppMessageBox> box = new AppMessageBox(this);
    box->SetMessage(text, SkinManager::styleText, SkinManager::fontText,
                    ParagraphForPageLayoutLayer::ALIGN_JUSTIFIED);
    Ptr<Button> rate = AppUtils::CreateRateButton(box);
    rate->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_RATE)));
    Ptr<Button> cancel = SkinManager::CreateButtonMedium(box, AppConst::TEXT_CANCEL->Load());
    const double width = std::max(rate->GetWidth(), cancel->GetWidth());
    rate->SetWidth(width);
    cancel->SetSize(width, CANCEL_HEIGHT * cancel->GetHeight());
    box->AddButton(rate);
    box->AddButton(cancel);
    box->SetAppearSound(AppConst::SOUND_SUCCESS);
    // Centred, the panel lands between pixels, where its rows of pieces leave a line of background.
    box->GetPanel()->EnablePixelAlign();
    box->Show();
}

bool HomeScene::OfferNews() {
    Config* config = Config::Shared();
    const int64_t now = Device::GetTimeSecUTC();
    const bool changed = HomeNotices::UpdateNewsReminder(config, now);
    Window* window = GetWindow();
    if (window != nullptr && window->IsDebugCursorVisible()) return changed;
    if (!HomeNotices::IsNewsReminderDue(config, now)) return changed;
    for (int source : {NewsDownloader::MODE_ALL_GAMES, NewsDownloader::MODE_THIS_GAME}) {
        NewsDownloader* downloader = Downloader(source);
        if (downloader != nullptr && downloader->IsNewsAvailable()) {
            ShowNewsArrow();
            break;
        }
    }
    return changed;
}

void HomeScene::ShowNewsArrow() {
    newsArrow = Sprite::Create(this, AppConst::IMAGE_NEWS_ARROW);
    AddLayer(newsArrow, NEWS_ARROW_Z);
    PlaceNewsArrow();
}

// Half hidden above the top edge, bobbing down twice and resting, for as long as the screen shows. The bob
// moves to fixed places, so a new layout (the screen turned) starts it afresh from the new middle.
void HomeScene::PlaceNewsArrow() {
    if (newsArrowAction != nullptr) RemoveSceneStateAction(newsArrowAction);
    newsArrow->AdjustSizeForWidth(GetScreenBase() * ARROW_WIDTH);
    newsArrow->Center(GetWidth() / 2, 0);
    const double x = newsArrow->GetLeft();
    const double y = newsArrow->GetTop();
    const double bob = newsArrow->GetWidth() * ARROW_BOB;
    Ptr<Action> cycle = SequentialAction::Combine(new MoveToAction(newsArrow, x, y + bob, ARROW_BOB_SECONDS),
                                                  new MoveToAction(newsArrow, x, y, ARROW_BOB_SECONDS),
                                                  new MoveToAction(newsArrow, x, y + bob, ARROW_BOB_SECONDS),
                                                  new MoveToAction(newsArrow, x, y, ARROW_BOB_SECONDS),
                                                  new DelayAction(ARROW_REST_SECONDS));
    newsArrowAction = new RepeatAction(cycle, ARROW_REPEATS);
    AddSceneStateAction(newsArrowAction);
}

// --- Frames and touches ---

void HomeScene::OnSceneFrame(double) {
    if (IsSceneAnimating()) return;
    for (int i = 0; i < 2; ++i) {
        if (twinkleActions[i] == nullptr || !twinkleActions[i]->IsRunning()) StartTwinkle(i);
    }
}

// A short sparkle at a random moment.
void HomeScene::StartTwinkle(int index) {
    Sprite* twinkle = twinkles[index];
    twinkle->SetVisibleFlag(true);
    twinkle->SetTransparency(0);
    const double pause = Random::Shared()->GetDouble(TWINKLE_PAUSE_MIN, TWINKLE_PAUSE_MAX);
    twinkleActions[index] = SequentialAction::Combine(
        new DelayAction(pause), new TransparencyAction(twinkle, 0, 255, TWINKLE_FADE_IN),
        new TransparencyAction(twinkle, 255, 0, TWINKLE_FADE_OUT));
    twinkleActions[index]->Start(twinkle);
}

// While the arrow shows, a touch near it opens the news and every other touch beside the buttons is taken;
// otherwise the logo leads to the about screen.
bool HomeScene::OnSingleTouchBegin(SingleTouchEvent* event) {
    const double x = event->GetX();
    const double y = event->GetY();
    if (newsArrow != nullptr) {
        const double half = newsArrow->GetWidth() / 2;
        if (x >= newsArrow->GetLeft() - half && x <= newsArrow->GetRight() + half &&
            y <= 1.5 * newsArrow->GetBottom())
            OpenNews();
        return true;
    }
    if (!logo->IsPointOverChild(x, y)) return false;
    Audio::PlayEffect(AppConst::SOUND_BUTTON);
    OnInfo();
    return true;
}

void HomeScene::OpenNews() {
    Audio::PlayEffect(AppConst::SOUND_BUTTON);
    RemoveSceneStateAction(newsArrowAction);
    newsArrowAction = nullptr;
    newsArrow->SetVisibleFlagAnimated(false, ARROW_FADE_OUT);
    newsArrow = nullptr;
    for (int source : {NewsDownloader::MODE_THIS_GAME, NewsDownloader::MODE_ALL_GAMES}) {
        NewsDownloader* downloader = Downloader(source);
        if (downloader == nullptr || !downloader->IsNewsAvailable()) continue;
        news = downloader->GetNews();
        if (news != nullptr) {
            newsSource = source;
            break;
        }
        downloader->DeleteNews();
    }
    if (news != nullptr) ShowNewsBox();
}

// The picture beside the text, the panel open at the top, and the three choices.
void HomeScene::ShowNewsBox() {
    Ptr<NewsMessageBox> box = new NewsMessageBox(this);
    Ptr<MarkupLabel> message = new MarkupLabel(box);
    message->AddParagraph(ParagraphForPageLayoutLayer::ALIGN_JUSTIFIED, GetMinIndent());
    Image* picture = news->GetPicture();
    if (picture != nullptr) {
        Ptr<Sprite> sprite = Sprite::Create(message, picture);
        sprite->AdjustSizeForHeight(NEWS_PICTURE_HEIGHT * GetScreenBase());
        message->AddStreamlineElement(Ptr<Str>(Str::Create(NEWS_PICTURE_ELEMENT)), sprite);
        message->AddText(Ptr<Str>(Str::Create(NEWS_PICTURE_TAG)));
    }
    message->AddText(Ptr<Str>(PlainMarkup(news->GetMessage())), SkinManager::fontText,
                     SkinManager::styleText);
    box->SetMessage(message);
    // Open at the top edge, which the box hangs from.
    ObjectCast<SplittedSprite>(box->GetPanel())->SetVisibleSides(NEWS_PANEL_SIDES);
    Ptr<Button> getIt = SkinManager::CreateButton(box, _STR_NEWS_GET_IT->Load(), NEWS_BUTTON_SCALE,
                                                  AppConst::IMAGE_BUTTON_RATE_NORMAL,
                                                  AppConst::IMAGE_BUTTON_RATE_PRESSED, NEWS_BUTTON_CAPS);
    getIt->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_NEWS_DOWNLOAD)));
    box->AddButton(getIt);
    box->AddButton(_STR_NEWS_REMIND_LATER->Load(),
                   Ptr<Delegator>(CreateWeakDelegator(METHOD_NEWS_REMIND_LATER)));
    box->AddButton(_STR_NEWS_NO_THANKS->Load(), Ptr<Delegator>(CreateWeakDelegator(METHOD_NEWS_CANCEL)));
    box->SetVerticalAlignment(Layer::ALIGN_NEAR);
    box->SetHorizontalAlignment(Layer::ALIGN_STRETCH);
    box->SetMessageBoxMargin(GetMinIndent());
    box->SetBorderMargin(GetDefIndent());
    box->SetButtonIndent(GetMinIndent());
    box->SetAppearDuration(NEWS_APPEAR_SECONDS);
    box->SetDisappearDuration(NEWS_DISAPPEAR_SECONDS);
    box->Show();
}

void HomeScene::DeleteNews() {
    KIV_ASSERT(newsSource == NewsDownloader::MODE_ALL_GAMES || newsSource == NewsDownloader::MODE_THIS_GAME);
    NewsDownloader* downloader = Downloader(newsSource);
    if (downloader != nullptr) downloader->DeleteNews();
    news = nullptr;
    newsSource = NO_NEWS_SOURCE;
}

NewsDownloader* HomeScene::Downloader(int source) {
    return AppController::Shared()->GetNewsDownloader(source);
}

// --- Leaving ---

// The logo and its drops swell towards the viewer while the screen fades.
void HomeScene::OnSceneDisappearing() {
    const double w = logo->GetWidth();
    const double h = logo->GetHeight();
    const double dropsWidth = logoDrops->GetWidth();
    Ptr<Action> swell = ParallelAction::Combine(
        new MoveSizeToAction(logo, logo->GetLeft() - w / 2, logo->GetTop() + h / 2, 2 * w, 2 * h,
                             DISAPPEAR_SECONDS),
        new MoveSizeToAction(logoDrops, logoDrops->GetLeft() - dropsWidth / 2, logo->GetBottom() + h,
                             2 * dropsWidth, 2 * logoDrops->GetHeight(), DISAPPEAR_SECONDS));
    swell->Start(this);
    for (Ptr<SequentialAction>& action : twinkleActions) {
        if (action != nullptr) action->Stop();
    }
}

// --- Methods ---

bool HomeScene::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        case METHOD_RATE:
            AppController::Shared()->RateApp();
            return true;
        case METHOD_PLAY:
            OnPlay();
            return true;
        case METHOD_OPTIONS:
            OnOptions();
            return true;
        case METHOD_MORE_GAMES:
            OnMoreGames();
            return true;
        case METHOD_HELP:
            OnHelp();
            return true;
        case METHOD_STATS:
            OnStats();
            return true;
        case METHOD_INFO:
            OnInfo();
            return true;
        case METHOD_NEWS_DOWNLOAD:
            OnNewsDownload();
            return true;
        case METHOD_NEWS_REMIND_LATER:
            OnNewsRemindLater();
            return true;
        case METHOD_NEWS_CANCEL:
            OnNewsCancel();
            return true;
        default:
            return AppNavigationScene::InvokeMethod(methodId, params);
    }
}

void HomeScene::OnPlay() {
    if (Config::Shared()->GetCurGame() != nullptr) {
        Next(Ptr<ClassFactory>(new LayerClassFactory<ContinueGameScene>()));
        return;
    }
    Next(Ptr<ClassFactory>(new LayerClassFactory<PackagesScene>()));
}

void HomeScene::OnOptions() {
    Next(Ptr<ClassFactory>(new LayerClassFactory<OptionScene>()));
}

// The desktop has no promotion service: the maker's page in the store.
void HomeScene::OnMoreGames() {
    Platform::OpenCompanyApps();
}

void HomeScene::OnHelp() {
    Next(Ptr<ClassFactory>(new LayerClassFactory<HelpScene>()));
}

void HomeScene::OnStats() {
    Next(Ptr<ClassFactory>(new LayerClassFactory<StatisticScene>()));
}

void HomeScene::OnInfo() {
    Next(Ptr<ClassFactory>(new LayerClassFactory<AboutScene>()));
}

// The link is opened only when it is a web address; otherwise, or when the opener fails, the notice
// waits a day.
void HomeScene::OnNewsDownload() {
    Str* link = news != nullptr ? news->GetLink() : nullptr;
    if (link != nullptr && UrlPolicy::IsWebLink(link->GetString()) && Device::OpenURL(link)) {
        DeleteNews();
        return;
    }
    OnNewsRemindLater();
}

void HomeScene::OnNewsRemindLater() {
    Config::Shared()->SetLastNewsRemindMsg(Device::GetTimeSecUTC());
    Config::Shared()->SaveAndFlush();
}

void HomeScene::OnNewsCancel() {
    DeleteNews();
}

}  // namespace Tintwell

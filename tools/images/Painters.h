// Every picture of the game other than the oil sheets, drawn with cairo at any pixel size: buttons,
// icons, panels, bars, stars, the hand, the pump-jack, the logo and the two background scenes.
// Used by the manifest, which names each picture and decides its sizes.
#pragma once

#include <string>

#include "Bitmap.h"
#include "Canvas.h"

namespace Tintwell::Art {

enum class Look { Normal, Pressed };

Bitmap PaintSourceMarker(int w, int h);
Bitmap PaintTube(int w, int h);
Bitmap PaintHand(int w, int h);
Bitmap PaintStepTip(int w, int h);
Bitmap PaintStar(int w, int h, bool gold);
Bitmap PaintColorButton(int w, int h, int color, Look look);
Bitmap PaintCircleButton(int w, int h, Look look);
Bitmap PaintCircleSelected(int w, int h);
Bitmap PaintRectButton(int w, int h, Look look);
Bitmap PaintNavButton(int w, int h, Look look);
Bitmap PaintRateButton(int w, int h, Look look);
Bitmap PaintSquareButton(int w, int h, Look look);

enum class Icon { Help, Undo, Redo, Info, Stats, Back, Share, Speech, Trophy, DownArrow, RightArrow };
Bitmap PaintIcon(int w, int h, Icon icon);

Bitmap PaintTrough(int w, int h);         // progress_panel
Bitmap PaintGoldFill(int w, int h);       // progress_indicator
Bitmap PaintLoadingTrough(int w, int h);  // preload_progress_panel
Bitmap PaintLoadingFill(int w, int h);    // preload_progress_indicator
Bitmap PaintSliderTrack(int w, int h);
Bitmap PaintSliderThumb(int w, int h, Look look);

Bitmap PaintMessagePanel(int w, int h);
Bitmap PaintFestivePanel(int w, int h);
Bitmap PaintLogoBar(int w, int h);
Bitmap PaintNavBar(int w, int h);
enum class Card { Normal, Pressed, Disabled, Header, HeaderTop, Atlantis, AtlantisPressed };
Bitmap PaintCard(int w, int h, Card card);

Bitmap PaintLogo(int w, int h);
Bitmap PaintLogoDrops(int w, int h);
Bitmap PaintHighlight(int w, int h);
Bitmap PaintNewsArrow(int w, int h);
Bitmap PaintEmblem(int w, int h);  // preload
Bitmap PaintStarLight(int w, int h);
Bitmap PaintParticleStar(int w, int h);
enum class Tile { Unsolved, OneStar, TwoStars, ThreeStars, Locked };
Bitmap PaintLevelTile(int w, int h, Tile tile);
Bitmap PaintTrophy(int w, int h);
Bitmap PaintRibbon(int w, int h);
Bitmap PaintAllStars(int w, int h);
Bitmap PaintDerrickBase(int w, int h);
Bitmap PaintDerrickBeam(int w, int h);
Bitmap PaintDerrickPail(int w, int h);
Bitmap PaintLock(int w, int h, bool gold);
Bitmap PaintCheckMark(int w, int h);
Bitmap PaintDusk(int w, int h);
Bitmap PaintUnderwater(int w, int h);
Bitmap PaintSocial(int w, int h);

}  // namespace Tintwell::Art

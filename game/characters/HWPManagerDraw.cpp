// The two faces of a marker: the on-screen icon and label, and the off-screen arrow,
// edge icon and label. Gui::color is set per marker; the off-screen step leaves it
// white once past its gate.
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/characters/Character.h"
#include "game/characters/HWPManager.h"
#include "game/characters/HWPUtility.h"
#include "game/core/A.h"
#include "game/core/GameController.h"

using namespace engine;

namespace {

// Draws one marker in two halves, each behind its own gate. The on-screen half projects the target
// through the camera, sizes the icon by distance and sets the label above it. The off-screen half
// gives up when the target is in view; otherwise it turns the target's direction into a point at
// the screen edge and places arrow, icon and label from there. Both dereference LocalPlayer or
// m_Target unchecked and rely on OnGUI having tested them. The GUI colour and matrix are shared
// state, so each rotation is undone after its draw.
bool IsHudMode(FollowType t) {
  return t == FollowType::Hud || t == FollowType::HudPointer || t == FollowType::HudPointerOff;
}

bool IsAlive(const Character* ch) { return ch && ch->data && ch->data->isLive; }

}  // namespace

// A marker without a character needs the target on screen and the game playing. One with a
// character ignores onScreen and needs a living character and a Hud mode; OnScreen's facing test
// still applies to both.
bool HWPManager::OnScreenGate(const HWPInfo& hud, bool onScreen) const {
  const Character* ch = hud.character.Get();
  if (onScreen && IsPlaying() && !ch) return true;
  return IsAlive(ch) && IsHudMode(A::FollowType());
}

bool HWPManager::OffScreenGate(const HWPInfo& hud) const {
  const Character* ch = hud.character.Get();
  if (hud.arrow.ArrowIcon && hud.arrow.ShowArrow && IsPlaying() && !ch) return true;
  const FollowType ft = A::FollowType();
  // With 10 characters and showFollowLive at 3, this turns true once Kills reaches 7, so edge
  // markers for characters appear only late in a round.
  const bool fewLeft = A::GC().showFollowLive + GameController::Kills >= int(A::Characters().size());
  return IsAlive(ch) && fewLeft && ft != FollowType::Follow && ft != FollowType::Hud;
}

void HWPManager::OnScreen(HWPInfo& hud, Camera& cam) {
  const Transform& target = hud.m_Target->transform();
  if (!OnScreenGate(hud, HWPUtility::isOnScreen(HWPUtility::ScreenPosition(target), target))) return;
  const Transform& player = LocalPlayer->transform();
  const Vec3 p = target.position() + hud.Offset;
  // The test uses the player's facing, not the camera's: a target exactly sideways or behind the
  // player gets no icon.
  if (Dot(player.forward(), p - player.position()) <= 0) return;

  const float W = float(Screen::width), H = float(Screen::height);
  const Vec3 vp = cam.WorldToViewportPoint(p);
  // Viewport y runs up and GUI y down, hence the flip: (0.5, 0.75) on an 800 by 600 screen becomes
  // (400, 150).
  float sx = vp.x * W, sy = (1 - vp.y) * H;
  // With the arrow switched off, the icon itself is held clampBorder pixels inside the screen.
  if (!hud.arrow.ShowArrow) {
    sx = Clamp(sx, clampBorder, W - clampBorder);
    sy = Clamp(sy, clampBorder, H - clampBorder);
  }
  const float dist = Distance(player.position(), p);
  const float k = HudScale(hud.m_TypeHud, dist, hud.m_MaxSize, IconSize);
  float w = hud.m_Icon ? k * hud.m_Icon->width() : 0, h = hud.m_Icon ? k * hud.m_Icon->height() : 0;
  // Each side is capped separately, so a large icon can change its proportions: 190 by 114 with a
  // limit of 50 becomes 50 by 50.
  if (w >= hud.m_MaxSize) w = hud.m_MaxSize;
  if (h >= hud.m_MaxSize) h = hud.m_MaxSize;
  if (hud.isPalpitin) Palpating(hud);
  Gui::color = hud.color;
  Gui::DrawTexture({sx - w / 2, sy - h / 2, w, h}, hud.m_Icon);

  const std::string label = hud.ShowDistance ? DistanceLabel(hud.text, dist, false) : hud.text;
  if (label.empty()) return;
  const Vec2 size = TextStyle.CalcSize(label);
  // The label is centred 10 pixels right of the icon's centre and half the icon's height plus 5
  // above it: for an icon 50 high at y 150, the label's centre is at y 120.
  Gui::Label({sx - size.x / 2 + 10, sy - size.y / 2 - (h / 2 + 5), size.x, size.y}, label, TextStyle);
}

void HWPManager::OffScreen(HWPInfo& hud, Camera& cam) {
  if (!OffScreenGate(hud)) return;
  const Transform& target = hud.m_Target->transform();
  if (HWPUtility::isOnScreen(HWPUtility::ScreenPosition(target), target)) {
    Gui::color = Color::White();
    return;
  }
  const int pw = cam.pixelWidth(), ph = cam.pixelHeight();
  // Only the direction in camera space counts, not the distance: the unit vector ends up scaled by
  // 4. A target due right with aspect 2 and width 800 gives x = 800 * (4 / 2 + 0.5) = 2000, far
  // outside the view. Depth is left out of q, so a target behind the camera still points to its
  // own side.
  const Vec3 n = cam.transform().InverseTransformPoint(target.position()).Normalized() / 5;
  const Vec2 q{pw * ((n.x * 20) / cam.aspect() + 0.5f), ph * (1 - (0.5f + n.y * 20))};
  Gui::color = hud.color;
  if (hud.isPalpitin) Palpating(hud);

  // The screen centre in whole pixels, as the markers are placed.
  const float angle =
      HWPUtility::GetRotation(float(pw / 2), float(ph / 2), q.x, q.y);  // NOLINT(bugprone-integer-division)
  const Vec2 dir{std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad)};
  const Vec2 edge = HWPUtility::GetPivot(q.x, q.y, hud.arrow.size);
  const Vec2 arrowAt = edge - dir * offScreenArrowDis;
  // Without this copy and the restore below, the edge icon and whatever is drawn later would be
  // rotated too.
  const GuiMatrix saved = Gui::matrix;
  // At angle 90 the turn is 0 and the arrow picture is drawn as stored.
  Gui::RotateAroundPivot(angle - 90, arrowAt);
  const float s = hud.arrow.size;
  Gui::DrawTexture({arrowAt.x - s / 2, arrowAt.y - s / 2, s, s}, hud.arrow.ArrowIcon);
  Gui::matrix = saved;

  const float W = float(Screen::width), H = float(Screen::height);
  // The icon is placed by its top left corner, so its size is taken off the far limits: with width
  // 800 and size 25, x stays within 20 and 755, which leaves 20 pixels on the right.
  const Vec2 icon{Clamp(edge.x, 20.0f, W - OffScreenIconSize - 20), Clamp(edge.y, 20.0f, H - OffScreenIconSize - 20)};
  Gui::DrawTexture(HWPUtility::ScalerRect({icon.x, icon.y, OffScreenIconSize, OffScreenIconSize}), hud.m_Icon);
  const FollowType ft = A::FollowType();
  if (ft != FollowType::HudPointerOff && ft != FollowType::FollowPointerOff)
    DrawEdgeLabel(hud, edge, angle, icon, saved);
  Gui::color = Color::White();
}

// The off-screen label: rotated along the pointer without the distance, upright and
// kept on screen beside the edge icon with it.
void HWPManager::DrawEdgeLabel(HWPInfo& hud, Vec2 edge, float angle, Vec2 icon, const GuiMatrix& saved) {
  if (!hud.ShowDistance) {
    if (hud.text.empty()) return;
    const Vec2 dir{std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad)};
    // The name sits offScreenNameDis pixels back from the edge point along the pointer's line.
    const Vec2 at = edge - dir * offScreenNameDis;
    const Vec2 size = TextStyle.CalcSize(hud.text);
    Gui::RotateAroundPivot(angle - 90, at);
    Gui::Label(HWPUtility::ScalerRect({at.x - size.x / 2, at.y - size.y / 2, size.x, size.y}), hud.text, TextStyle);
    Gui::matrix = saved;
    return;
  }
  // Offset is left out here, as in the rest of the off-screen half.
  const float dist = Distance(LocalPlayer->transform().position(), hud.m_Target->transform().position());
  const std::string label = DistanceLabel(hud.text, dist, true);
  const Vec2 size = TextStyle.CalcSize(label);
  const float W = float(Screen::width), H = float(Screen::height);
  // The limits apply to the label's centre and keep it clear of the edge icon. With icon size 25,
  // a label 100 wide and a screen 800 wide, the centre stays within 155 and 665; an icon at x 20
  // thus has its label from 105 to 205.
  const float lx = Clamp(icon.x, OffScreenIconSize + size.x + 30, W - OffScreenIconSize - 10 - size.x);
  const float ly = Clamp(icon.y, OffScreenIconSize + size.y + 35, H - size.y - OffScreenIconSize - 20);
  Gui::Label(HWPUtility::ScalerRect({lx - size.x / 2, ly - size.y / 2, size.x, size.y}), label, TextStyle);
}

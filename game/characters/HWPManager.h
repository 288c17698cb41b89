// HWPManager: the scene's list of screen markers and their drawing in the GUI pass:
// an icon and label at each visible target, and for targets out of view an arrow,
// an icon at the screen edge and a label. What shows for characters follows
// GameController::followType. GUI coordinates: pixels, origin top left, y down.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Gui.h"
#include "game/characters/HWPInfo.h"
#include "game/core/MB.h"

namespace engine {
class Camera;
}

class HWPManager : public MB {
 public:
  std::vector<HWPInfoPtr> Huds;
  engine::Ref<engine::Entity> LocalPlayer;  // viewpoint of the front test and distances
  float offScreenArrowDis = 0;
  float offScreenNameDis = 100;
  float clampBorder = 12;
  bool useGizmos = true;
  float IconSize = 50;
  float OffScreenIconSize = 25;
  engine::Vec2 m_ReferenceResolution{800, 600};
  float m_MatchWidthOrHeight = 0;
  bool AutoScale = true;
  engine::GuiStyle TextStyle;

  // The cached manager, or the scene's one found and cached; null when there is none.
  static HWPManager* instance();

  void CreateHud(HWPInfoPtr info);
  void RemoveHud(int i);
  void RemoveHud(const HWPInfoPtr& hud);
  void HideStateHud(const HWPInfoPtr& hud, bool hide);
  void HideStateHud(int i, bool hide);

  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

  // |LocalPlayer − (target + Offset)|.
  float GetHudDistance(const HWPInfo& hud) const;
  // The on-screen icon's scale factor at distance dist.
  static float HudScale(HWPType type, float dist, float maxSize, float iconSize);
  // A label: the text, then the distance in brackets ("[1,234m]") under the colour tag;
  // `spaced` puts a space after the line break (the off-screen form).
  static std::string DistanceLabel(const std::string& text, float dist, bool spaced);

 private:
  void OnScreen(HWPInfo& hud, engine::Camera& cam);
  void OffScreen(HWPInfo& hud, engine::Camera& cam);
  void DrawEdgeLabel(HWPInfo& hud, engine::Vec2 edge, float angle, engine::Vec2 icon, const engine::GuiMatrix& saved);
  bool OnScreenGate(const HWPInfo& hud, bool onScreen) const;
  bool OffScreenGate(const HWPInfo& hud) const;
  void Palpating(HWPInfo& hud);
};

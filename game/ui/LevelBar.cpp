// The level bar's two modes: fills and pointers, or a row of stage dots.
#include "game/ui/LevelBar.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/A.h"
#include "game/core/SaturatedInt.h"

using namespace engine;

namespace {

// Null for a widget that is absent or switched off itself, so callers skip both with one test. A
// parent being inactive does not count, as only the widget's own flag is read.
template <class T>
T* IfActive(const Ref<T>& widget) {
  T* w = widget.Get();
  return w && w->entity().activeSelf() ? w : nullptr;
}

// The laid-out width; before the first layout, the widget's own size.
float WidthOf(const Component& widget) {
  const auto* rt = widget.entity().GetComponent<RectTransform>();
  if (!rt) return 0;
  return rt->rect().width > 0 ? rt->rect().width : rt->sizeDelta.x;
}

// Moves a pointer along x; its y stays.
void PlacePointer(Image& pointer, float x) {
  if (auto* rt = pointer.entity().GetComponent<RectTransform>()) {
    rt->anchoredPosition.x = x;
    return;
  }
  Vec3 p = pointer.transform().localPosition();
  pointer.transform().SetLocalPosition({x, p.y, p.z});
}

void SetLevelText(Text* t, int level) {
  if (t) t->text = std::to_string(level);
}

}  // namespace

// Stage mode makes no use of progressBest or progressText, and plain mode ignores stage.
void LevelBar::Data(int level, float progressScore, float progressBest, const std::string& progressText, int stage) {
  if (isStage)
    StageData(level, progressScore, stage);
  else
    PlainData(level, progressScore, progressBest, progressText);
}

void LevelBar::PlainData(int level, float progressScore, float progressBest, const std::string& progressText) {
  if (Text* t = IfActive(curLvlTxt)) t->text = std::to_string(level);
  if (Text* t = IfActive(nxtLvlTxt)) t->text = std::to_string(AddSaturated(level, 1));
  if (Text* t = IfActive(lvlTxt)) t->text = A::Format(format, {"(data)", level});
  if (Text* t = IfActive(dataTxt)) t->text = progressText;
  if (Image* i = IfActive(bstImg)) i->fillAmount = progressBest;
  if (Image* i = IfActive(scrImg)) i->fillAmount = progressScore;
  if (Image* bg = IfActive(bgImg)) {
    const float width = WidthOf(*bg);
    // Positions are measured from the middle of the bar: at width 400, progress 0 gives -200, 0.5
    // gives 0 and 0.75 gives 100. Progress is not clamped here, so a value above 1 puts the
    // pointer past the end.
    if (Image* p = IfActive(scrPtrImg)) PlacePointer(*p, (progressScore - 0.5f) * width);
    if (Image* p = IfActive(bstPtrImg)) PlacePointer(*p, (progressBest - 0.5f) * width);
  }
  // The margin below 1 lets a progress that falls just short through float rounding count as full.
  if (progressScore >= 0.999f)
    if (Image* next = IfActive(nxtLvlImg))
      if (Image* fill = IfActive(scrImg)) next->color = fill->color;
}

void LevelBar::StageData(int level, float progressScore, int stage) {
  // The old row goes first: stages_ is appended to below, and the marker refs must read empty when
  // this call builds no markers.
  DestroyStages();
  // The x of the first dot, chosen so the row is centred on 0. With 5 stages and spc 80 it is -160
  // and the dots run to 160; with dSpc 95 the markers stand at -255 and 255.
  const float a = (1 - stage) * 0.5f * spc;
  if (isCurNxtLvl) {
    if (stgLvlPf) {
      curLvl_ = MakeStage(stgLvlPf, a - dSpc);
      if (Stage* cur = curLvl_.Get()) cur->SetState(StageState::Done);
      nxtLvl_ = MakeStage(stgLvlPf, a + spc * (stage - 1) + dSpc);
    }
  } else if (Text* t = IfActive(lvlTxt)) {
    t->text = A::Format(format, {"(data)", level});
  }
  for (int i = 0; i < stage; ++i) stages_.push_back(MakeStage(stgPf, a + spc * i));
  if (Stage* cur = curLvl_.Get()) SetLevelText(cur->levelTxt.Get(), level);
  if (Stage* next = nxtLvl_.Get()) SetLevelText(next->levelTxt.Get(), AddSaturated(level, 1));
  // Rounds down to the number of finished stages: 5 stages at 0.5 give 2, so dots 0 and 1 are
  // Done, dot 2 is Selected and the rest None. At 1.0 it is 5: no dot is Selected and the next
  // level's marker turns Done.
  const int c = static_cast<int>(stage * progressScore);
  for (int i = 0; i < static_cast<int>(stages_.size()); ++i)
    if (Stage* dot = stages_[i].Get())
      dot->SetState(i < c ? StageState::Done : (i == c ? StageState::Selected : StageState::None));
  if (Stage* next = nxtLvl_.Get()) next->SetState(c < stage ? StageState::None : StageState::Done);
}

// Goes by the Stage component on direct children, not by stages_, so dots placed in the scene
// beforehand are removed as well.
void LevelBar::DestroyStages() {
  for (Transform* child : tf().children())
    if (child->entity().GetComponent<Stage>()) world().Destroy(child->entity());
  stages_.clear();
  curLvl_.Reset();
  nxtLvl_.Reset();
}

// A Stage built as a child of the bar at (x, 0, 0), unrotated; null when the template
// builds no Stage (the entity is then kept, as any other child).
Stage* LevelBar::MakeStage(const Template& build, float x) {
  // An empty template still yields an entry in stages_, a null one, so indices keep matching dot
  // numbers and the state loop skips it.
  if (!build) return nullptr;
  Entity& e = world().Instantiate(build, &tf());
  e.transform().SetLocalPosition({x, 0, 0});
  e.transform().SetLocalRotation(Quat::Identity());
  return e.GetComponent<Stage>();
}

// LevelBar: the HUD's level bar. Plain mode fills two bars (best and current progress)
// with pointers and writes the level texts; stage mode replaces its Stage children by
// a centred row of dots (spc apart) with a level marker dSpc beyond each end.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MB.h"
#include "game/ui/Stage.h"

class LevelBar : public MB {
 public:
  engine::Ref<engine::Image> bgImg;      // its width is the pointers' travel
  engine::Ref<engine::Image> bstImg;     // fill: best progress
  engine::Ref<engine::Image> scrImg;     // fill: current progress
  engine::Ref<engine::Image> scrPtrImg;  // pointer at the current progress
  engine::Ref<engine::Image> bstPtrImg;  // pointer at the best progress
  engine::Ref<engine::Image> nxtLvlImg;  // takes the current fill's colour when full
  engine::Ref<engine::Text> curLvlTxt;
  engine::Ref<engine::Text> nxtLvlTxt;
  engine::Ref<engine::Text> lvlTxt;
  engine::Ref<engine::Text> dataTxt;
  std::string format = "LEVEL (data)";
  bool isStage = false;
  engine::Template stgLvlPf;  // builds a Stage: a level marker
  engine::Template stgPf;     // builds a Stage: one dot
  bool isCurNxtLvl = true;
  float dSpc = 95;  // canvas units from an end dot to its level marker
  float spc = 80;   // canvas units between neighbouring dots

  void Data(int level, float progressScore, float progressBest, const std::string& progressText, int stage);

  // What the last stage-mode Data made (entries may read absent once destroyed).
  const std::vector<engine::Ref<Stage>>& stages() const { return stages_; }
  Stage* curLvlStage() const { return curLvl_.Get(); }
  Stage* nxtLvlStage() const { return nxtLvl_.Get(); }

 private:
  void PlainData(int level, float progressScore, float progressBest, const std::string& progressText);
  void StageData(int level, float progressScore, int stage);
  void DestroyStages();
  Stage* MakeStage(const engine::Template& build, float x);
  engine::Ref<Stage> curLvl_, nxtLvl_;
  std::vector<engine::Ref<Stage>> stages_;
};

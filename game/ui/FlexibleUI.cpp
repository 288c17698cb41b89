// Applying a shared skin to one widget.
#include "game/ui/FlexibleUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/devpanel/DevHost.h"

using namespace engine;

namespace {

// An index outside the list, negative included, falls back to entry 0: with 3 colours, index 5
// gives colour 0. Null comes back only for an empty list, so callers test the pointer before using
// it.
template <class T>
const T* Pick(const std::vector<T>& list, int idx) {
  if (list.empty()) return nullptr;
  return &list[idx >= 0 && idx < int(list.size()) ? idx : 0];
}

}  // namespace

void FlexibleUI::Awake() { OnSkinUI(); }

// Outside the editor the skin from Awake stays as applied, and this does nothing.
void FlexibleUI::Update() {
  if (DevHost::isEditor) OnSkinUI();
}

void FlexibleUIType::OnSkinUI() {
  if (!skinData || !skinData->isUpdate) return;
  const Color* c = Pick(skinData->colors, colorIdx);
  const std::shared_ptr<Font>* f = Pick(skinData->fonts, fontIdx);
  Text* text = go().GetComponent<Text>();
  switch (type) {
    case UIType::Image:
      if (Image* image = go().GetComponent<Image>(); image && c) image->color = *c;
      break;
    case UIType::Shadow:
      if (Shadow* shadow = go().GetComponent<Shadow>(); shadow && c) shadow->effectColor = *c;
      break;
    case UIType::Text:
    case UIType::TextColor:
      if (text && c) {
        // The palette colour replaces all four channels, so the old alpha has to be read before
        // the assignment.
        const float keep = text->color.a;
        text->color = *c;
        if (isAplha) text->color.a = keep;
      }
      // TextColor shares this case and stops at the colour, hence the second test of type.
      if (text && f && type == UIType::Text) text->font = *f;
      break;
    case UIType::TextFont:
      if (text && f) text->font = *f;
      break;
  }
}

// UIChange: fades every label and image under its entity by one alpha factor (after
// Alpha() recorded them), and offers two whole-scene edits: replace one exact colour
// by another, and set one font everywhere. Invoked from scenes or the editor.
// Our text meshes are the rich labels and the 3D texts at once, so they share one list.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MB.h"

class UIChange : public MB {
 public:
  float alpha = 1;                        // clamped to [0, 1] every frame
  engine::Color color;                    // the colour Color() looks for
  engine::Color color2;                   // the colour it puts in its place
  std::shared_ptr<engine::Font> font;     // for text widgets
  std::shared_ptr<engine::Font> tmpFont;  // for text meshes (rich labels)

  void Update() override;
  // Records every text mesh, text and image on the entity and its active descendants
  // with its current alpha; the per-frame fade then scales those alphas.
  void Alpha();
  // Every active element in the scene whose colour equals `color` exactly gets `color2`.
  void Color();
  void Font();

 private:
  std::vector<engine::Ref<engine::TextMesh>> meshes;
  std::vector<engine::Ref<engine::Text>> texts;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<float> meshAlphas, textAlphas, imageAlphas;
};

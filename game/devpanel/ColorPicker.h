// ColorPicker: a colour chooser built from a saturation/value square, a hue strip and an
// alpha strip (three tiny textures stretched with bilinear filtering) and a result
// swatch; pressing and dragging on them changes the colour. Children by path:
// "SaturationValue", "Hue", "Alpha" (each with a "Knob") and "Result/Result". The three
// input widgets have lower-left pivots, so local positions run from (0, 0) to their size.
#pragma once
#include <array>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Entity.h"
#include "game/core/MB.h"

class ColorPicker : public MB {
 public:
  engine::Color Color() const { return color; }
  // Rebuilds the whole picker for the new colour and returns it to idle.
  void Color(engine::Color value);

  void Awake() override;
  void Update() override;

  // Hue on a 0...6 scale (red 0, yellow 1, ... magenta 5), saturation and value 0...1.
  static void RGBToHSV(engine::Color c, float& h, float& s, float& v);

  // The working state, for inspection.
  float hue() const { return hue_; }
  float saturation() const { return saturation_; }
  float value() const { return value_; }
  float alpha() const { return alpha_; }
  const std::shared_ptr<engine::Texture2D>& saturationValueTexture() const { return svTexture_; }

 private:
  using Handler = void (ColorPicker::*)();

  void Setup(engine::Color input);
  engine::Entity* Go(const char* name) const;
  engine::Vec2 GetWidgetSize(engine::Entity* e) const;
  bool GetLocalMouse(engine::Entity* e, engine::Vec2& result) const;
  void BuildTextures();
  void ApplyHue();
  void ApplySaturationValue();
  void ResetSaturationValueTexture();
  void PlaceKnob(const char* knob, float x, float y, bool keepX, bool keepY);

  void Idle();
  void DragHue();
  void DragSaturationValue();
  void DragAlpha();

  engine::Color color{1, 0, 0, 1};
  Handler update = &ColorPicker::Idle;

  float hue_ = 0, saturation_ = 1, value_ = 1, alpha_ = 1;
  std::array<engine::Color, 6> hueColors_{};
  std::array<engine::Color, 4> svColors_{};
  std::shared_ptr<engine::Texture2D> svTexture_;
  engine::Vec2 hueSize_, alphaSize_, svSize_;
  engine::Ref<engine::Entity> sv_, hueGo_, alphaGo_, result_;
};

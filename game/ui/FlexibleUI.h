// FlexibleUI: a widget skinned from a shared FlexibleUIData, once when created and, in the
// development editor only, every frame so edits show at once. FlexibleUIType skins one
// part of its own entity's widget (image colour, text colour and font, shadow colour).
#pragma once
#include <memory>

#include "game/core/MB.h"
#include "game/ui/FlexibleUIData.h"

class FlexibleUI : public MB {
 public:
  std::shared_ptr<FlexibleUIData> skinData;

  void Awake() override;
  void Update() override;
  virtual void OnSkinUI() {}
};

class FlexibleUIType : public FlexibleUI {
 public:
  enum class UIType { Image, Text, Shadow, TextColor, TextFont };

  UIType type = UIType::Image;
  int colorIdx = 0;      // at or beyond the palette's end: entry 0
  int fontIdx = 0;       // at or beyond the font set's end: entry 0
  bool isAplha = false;  // texts keep their own alpha

  // A skin with an empty palette skips the colour parts, an empty font set the font parts.
  void OnSkinUI() override;
};

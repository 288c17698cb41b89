// A bare world over fake services for the screens' unit tests, with helpers that make
// a text label or an image on a fresh entity.
#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/LogCapture.h"

class UiFixture : public CoreFixture {
 protected:
  LogCapture log;
  engine::Text& NewText(const std::string& name = "Text") {
    return world->CreateEntity(name).AddComponent<engine::Text>();
  }
  engine::Image& NewImage(const std::string& name, float width = 0, engine::Transform* parent = nullptr) {
    engine::Entity& e = world->CreateEntity(name, parent);
    e.AddComponent<engine::RectTransform>().sizeDelta = {width, 20};
    return e.AddComponent<engine::Image>();
  }
};

// A buyer's bubble on the real road, rendered offscreen: the price it pays reads in
// dark green inside the bubble, on the white card within its dark rim.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "content/Content.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "game/run/Buyer.h"
#include "tests/content/screens/RenderedMain.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Picture.h"

using engine::Color32;

namespace {

// The price's dark green (0, 100, 0), lit or blended a little.
bool IsPriceGreen(Color32 c) { return c.g >= 60 && c.g <= 150 && c.r < 70 && c.b < 70 && c.g > c.r + 40; }
bool IsCardWhite(Color32 c) { return c.r > 225 && c.g > 225 && c.b > 225; }
bool IsRimDark(Color32 c) { return c.r < 90 && c.g < 110 && c.b < 110 && c.g > c.r; }

class BuyerBubbleRender : public RenderedMain {
 protected:
  void SetUp() override {
    RenderedMain::SetUp();
    screens.Press("PlayButton");
  }

  // A buyer whose price label is well inside the view, in its nearer part (clear of the
  // signs over the road further on), with the label's screen point; null when none is.
  Buyer* BuyerInView(engine::Vec3& at) {
    engine::Camera* camera = engine::Camera::main();
    for (Buyer* buyer : game.world().FindObjectsOfType<Buyer>()) {
      engine::TextMesh* price = buyer->priceText.Get();
      if (!price || !price->entity().activeInHierarchy()) continue;
      engine::Vec3 p = camera->WorldToScreenPoint(price->transform().position());
      if (p.z > 0 && p.x > 60 && p.x < 480 && p.y > 150 && p.y < 600) {
        at = p;
        return buyer;
      }
    }
    return nullptr;
  }
};

TEST_F(BuyerBubbleRender, PriceReadsInDarkGreenInsideTheBubble) {
  engine::Vec3 at;
  Buyer* buyer = nullptr;
  for (int frame = 0; frame < 60 * 30 && !buyer; ++frame) {
    game.Step();
    buyer = BuyerInView(at);
  }
  ASSERT_NE(buyer, nullptr) << "no buyer came into view";
  EXPECT_EQ(buyer->priceText->text, "$" + std::to_string(buyer->buyPrice));

  game.world().SetRenderingEnabled(display->BeginRender());
  game.Step();
  display->Present();
  if (const char* dir = std::getenv("MR_BUILD_DIR")) display->Capture(std::string(dir) + "/buyer_bubble.png");
  game.world().SetRenderingEnabled(false);
  Picture p = Picture::Of(*display);
  at = engine::Camera::main()->WorldToScreenPoint(buyer->priceText->transform().position());

  const engine::Rect label{at.x - 40, at.y - 16, 80, 32};
  EXPECT_GT(p.Count(label, IsPriceGreen), 20) << "the price's pixels at " << at.x << ", " << at.y;
  EXPECT_GT(p.Count(label, IsCardWhite), 200) << "the white card behind the price";
  const engine::Rect bubble{at.x - 90, at.y - 60, 180, 130};
  EXPECT_GT(p.Count(bubble, IsRimDark), 60) << "the rim that sets the bubble off the pavement";
}

}  // namespace

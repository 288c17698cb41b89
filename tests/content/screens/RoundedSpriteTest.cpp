// The screens' rounded shapes are small corner pictures drawn as Sliced images: read
// back at a widget's size the way slicing maps them (borders one to one, the middle
// stretched), they must show the rounded rectangle a full-size picture held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "tests/support/game/GameHarness.h"

namespace {

// Coverage of the rounded rectangle at the centre of pixel (x, y): the full-size picture.
float Coverage(int x, int y, int w, int h, float r) {
  const float dx = std::max({r - (x + 0.5f), (x + 0.5f) - (w - r), 0.0f});
  const float dy = std::max({r - (y + 0.5f), (y + 0.5f) - (h - r), 0.0f});
  return std::clamp(r - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
}

// The texel a Sliced image shows at pixel `p` of a widget `size` long (canvas scale 1).
int TexelAlong(int p, int size, int texels, float low, float high) {
  if (p + 0.5f < low) return p;
  if (p + 0.5f > size - high) return texels - (size - p);
  return static_cast<int>(low);  // the middle column
}

}  // namespace

TEST(RoundedSprite, SlicedCornerPictureShowsTheWholeRoundedRectangle) {
  struct Case {
    int w, h;
    float radius;
  };
  const Case cases[] = {{420, 180, 14}, {200, 80, 40}, {48, 48, 24}, {300, 10, 14}, {90, 30, 0}};
  for (const Case& c : cases) {
    auto sprite = ui::RoundedSprite(c.w, c.h, c.radius);
    const engine::Texture2D& tex = *sprite->texture;
    EXPECT_LE(tex.width(), std::min(c.w, 2 * static_cast<int>(std::ceil(c.radius)) + 3)) << c.w;
    const float r = std::min({c.radius, c.w * 0.5f, c.h * 0.5f});
    int wrong = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        int tx = TexelAlong(x, c.w, tex.width(), sprite->border.x, sprite->border.z);
        int ty = TexelAlong(y, c.h, tex.height(), sprite->border.y, sprite->border.w);
        float shown = tex.GetPixels32()[static_cast<size_t>(ty) * tex.width() + tx].a / 255.0f;
        if (std::fabs(shown - Coverage(x, y, c.w, c.h, r)) > 1 / 255.0f + 1e-4f) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << c.w << "x" << c.h << " radius " << c.radius;
  }
  // Panels of one corner radius share one picture, whatever their size.
  EXPECT_EQ(ui::RoundedSprite(400, 300, 14)->texture, ui::RoundedSprite(260, 120, 14)->texture);
}

// A corner picture stretched whole (an image left Simple) would show a blurred blob, so
// every image of the game whose sprite has a border, hidden screens included, slices it.
TEST(RoundedSprite, EveryBorderedImageOfTheGameIsSliced) {
  GameHarness game;
  game.StartGame();
  int bordered = 0;
  for (engine::Image* img : game.world().FindObjectsOfType<engine::Image>(true)) {
    if (!img->sprite) continue;
    const engine::Vec4 b = img->sprite->border;
    if (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0) continue;
    ++bordered;
    EXPECT_EQ(img->type, engine::ImageType::Sliced) << img->entity().name;
  }
  EXPECT_GT(bordered, 0);
}

// The start screen the start-up scene shows from its first frame: a painted road under
// the sky, the title banner of the menu at the same place, and the blinking loading label.
#include <algorithm>
#include <cmath>

#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/startup/LoadingScreen.h"

using namespace engine;

namespace ui {

namespace {

constexpr int kArtWidth = 270, kArtHeight = 480;  // half the reference screen
constexpr Color32 kSky{135, 201, 245, 255}, kSkyHigh{96, 170, 232, 255};
constexpr Color32 kGrass{168, 214, 60, 255}, kPavement{236, 236, 228, 255};
constexpr Color32 kAsphalt{92, 96, 108, 255}, kStripe{250, 250, 250, 255};

Color32 Mix(Color32 a, Color32 b, float t) {
  auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// The scenery as the game's camera sees it: sky above the horizon, the grass, the
// pavement and the road narrowing toward the horizon, its dashed centre line.
std::shared_ptr<Sprite> SceneryArt() {
  static std::shared_ptr<Sprite> art;
  if (art) return art;
  const float horizon = kArtHeight * 0.62f;
  std::vector<Color32> pixels(size_t(kArtWidth) * kArtHeight);
  for (int y = 0; y < kArtHeight; ++y) {
    const float depth = std::clamp((horizon - y) / horizon, 0.0f, 1.0f);  // 1 at the bottom
    const float half = 16 + 104 * depth, pavement = half + 8 + 28 * depth, stripe = 1 + 2 * depth;
    // Dashes shorten toward the horizon: their phase runs with the distance, 1 / depth.
    const bool dash = std::fmod(6 / (depth + 0.02f), 2.0f) < 1;
    for (int x = 0; x < kArtWidth; ++x) {
      const float dx = std::fabs(x + 0.5f - kArtWidth / 2.0f);
      auto cover = [dx](float edge) { return std::clamp(edge - dx + 0.5f, 0.0f, 1.0f); };
      Color32 c = kGrass;
      if (y >= horizon) {
        c = Mix(kSky, kSkyHigh, (y - horizon) / (kArtHeight - horizon));
      } else {
        c = Mix(c, kPavement, cover(pavement));
        c = Mix(c, kAsphalt, cover(half));
        if (dash) c = Mix(c, kStripe, cover(stripe));
      }
      pixels[size_t(y) * kArtWidth + x] = c;
    }
  }
  auto tex = std::make_shared<Texture2D>(kArtWidth, kArtHeight);
  tex->SetPixels32(pixels);
  tex->Apply();
  art = Sprite::Create(tex, Rect(0, 0, kArtWidth, kArtHeight));
  return art;
}

}  // namespace

void AddTitleBanner(World& w, Transform& parent) {
  Entity& banner = Place(w, parent, "TitleBanner", {0.5f, 1}, {0, -190}, {470, 180});
  Rounded(banner, kCard, 34);
  Drop(banner, 6, 0.3f);
  Entity& title = Place(w, banner.transform(), "Title", {0.5f, 1}, {0, -66}, {450, 90});
  Drop(Label(w, title, "Market Road", 66, kWhite).entity(), 5, 0.5f);
  Entity& tagline = Place(w, banner.transform(), "Tagline", {0.5f, 0}, {0, 40}, {450, 40});
  Label(w, tagline, "Buy LOW  \xC2\xB7  Sell HIGH", 30, kAccent);
}

void BuildStartScreen(World& w) {
  Entity& canvas = w.CreateEntity("StartCanvas");
  canvas.AddComponent<Canvas>();
  Entity& scenery = Cover(w, canvas.transform(), "Scenery");
  Image& art = scenery.AddComponent<Image>();
  art.sprite = SceneryArt();
  art.raycastTarget = false;
  AddTitleBanner(w, canvas.transform());
  Entity& pill = Place(w, canvas.transform(), "LoadingPill", {0.5f, 0}, {0, 200}, {300, 76});
  Rounded(pill, kCard);
  Drop(pill, 5, 0.3f);
  Entity& label = Cover(w, pill.transform(), "LoadingText");
  Label(w, label, "Loading...", 36, kWhite);
  label.AddComponent<LoadingScreen>();
}

}  // namespace ui

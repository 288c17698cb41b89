// Canvas drawing: placement on the screen, then each widget's quads and text.
#include "engine/ui/CanvasDraw.h"

#include <cmath>
#include <map>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RichText.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Turns v counter-clockwise with y up: (1, 0) at 90 degrees becomes (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
  float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

using Tints = std::map<const Graphic*, Color>;

QuadOptions Options(Rect uv, float rotation, Vec2 pivot, Rect clip = {}) {
  QuadOptions o;
  o.uv = uv;
  o.rotation = rotation;
  o.pivot = pivot;
  o.clip = clip;
  return o;
}

// A part of the widget (normalised 0...1 from its lower left) showing `uvPart` of the
// sprite's `uv` rect, moved by `offset` pixels.
void DrawPart(const ScreenPlacement& pl, Rect part, Rect uv, Rect uvPart, Color color,
              const std::shared_ptr<Texture2D>& tex, Vec2 offset) {
  Vec2 size = Scale(pl.size, part.Size());
  // Works from the widget's centre, because that is the point the widget turns about. A part
  // covering the right half of a 200 pixel wide widget has its centre at (0.75 - 0.5) * 200 = 50
  // pixels to the right.
  Vec2 local = Scale(part.Center() - Vec2{0.5f, 0.5f}, pl.size) + offset;
  Vec2 c = pl.centre + Rotate(local, pl.rotation);
  Rect sub{uv.x + uvPart.x * uv.width, uv.y + uvPart.y * uv.height, uvPart.width * uv.width, uvPart.height * uv.height};
  // The quad is built upright around its turned centre c and then rotated about c by the widget's
  // angle, so neighbouring parts still meet edge to edge.
  Draw2D::Quad(Rect(c.x - size.x / 2, c.y - size.y / 2, size.x, size.y), color, tex, Options(sub, pl.rotation, c));
}

// A part of the widget showing the same part of the sprite.
void DrawPart(const ScreenPlacement& pl, Rect part, Rect uv, Color color, const std::shared_ptr<Texture2D>& tex,
              Vec2 offset = {}) {
  DrawPart(pl, part, uv, part, color, tex, offset);
}

// Up to nine parts: corners at the border's size, edges stretched along one axis, the
// middle along both. Empty spans (a border of 0, a middle squeezed out) draw nothing.
void DrawSliced(const Sprite& sprite, const ScreenPlacement& pl, Color color, Vec2 offset) {
  // The border is read as x left, z right, y bottom, w top. Each axis yields four cuts: `at` in
  // fractions of the widget, `uv` the matching fractions of the sprite. Strip i runs from cut i to
  // cut i + 1.
  SliceAxis ax = SliceAlong(pl.size.x, pl.scale, sprite.rect.width, sprite.border.x, sprite.border.z);
  SliceAxis ay = SliceAlong(pl.size.y, pl.scale, sprite.rect.height, sprite.border.y, sprite.border.w);
  Rect uv = sprite.uvRect();
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect part(ax.at[i], ay.at[j], ax.at[i + 1] - ax.at[i], ay.at[j + 1] - ay.at[j]);
      if (part.width <= 0 || part.height <= 0) continue;
      Rect uvPart(ax.uv[i], ay.uv[j], ax.uv[i + 1] - ax.uv[i], ay.uv[j + 1] - ay.uv[j]);
      DrawPart(pl, part, uv, uvPart, color, sprite.texture, offset);
    }
}

// One quarter of a radial sweep, cut by a half-plane through the centre (the clip keeps
// it inside the quarter). Exact for plain colours; rotation of the widget is ignored.
void DrawRadialQuarter(const ScreenPlacement& pl, int quarter, float degrees, bool clockwise, Color color,
                       const std::shared_ptr<Texture2D>& tex, Rect uv) {
  // Lower left corner of each quarter as a fraction of the widget, in sweep order from the top:
  // clockwise starts at the upper right quarter, counter-clockwise at the upper left. `quarter`
  // indexes these tables, so it must be 0 to 3.
  static const Vec2 kCw[4] = {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}};
  static const Vec2 kCcw[4] = {{0, 0.5f}, {0, 0}, {0.5f, 0}, {0.5f, 0.5f}};
  Vec2 at = clockwise ? kCw[quarter] : kCcw[quarter];
  Vec2 min = pl.centre - pl.size * 0.5f;
  Rect clip(min.x + at.x * pl.size.x, min.y + at.y * pl.size.y, pl.size.x / 2, pl.size.y / 2);
  // A whole quarter needs no cutting, so it is drawn directly with its own quarter of the sprite.
  if (degrees >= 90) {
    Rect quarterUv(uv.x + at.x * uv.width, uv.y + at.y * uv.height, uv.width / 2, uv.height / 2);
    Draw2D::Quad(clip, color, tex, Options(quarterUv, 0, {}));
    return;
  }
  // Unrotated, the quad below covers the half-plane above the centre; theta turns its lower edge
  // onto the end of the sweep. Clockwise with 30 degrees, quarter 0 gives theta 60, which leaves
  // the 30 degrees next to the vertical inside the clip; quarter 1 gives -30.
  float theta = clockwise ? 90 - degrees - 90.0f * quarter : degrees - 90 + 90.0f * quarter;
  // Half of l is width plus height, which is longer than the distance from the centre to a corner,
  // so the quad's other edges stay outside the clip at every angle.
  float l = 2 * (pl.size.x + pl.size.y);
  Draw2D::Quad(Rect(pl.centre.x - l / 2, pl.centre.y, l, l), color, tex, Options(uv, theta, pl.centre, clip));
}

void DrawImageShape(const Image& img, const ScreenPlacement& pl, Color color, Vec2 offset) {
  std::shared_ptr<Texture2D> tex = img.sprite ? img.sprite->texture : nullptr;
  Rect uv = img.sprite ? img.sprite->uvRect() : Rect(0, 0, 1, 1);
  if (img.type == ImageType::Filled && img.fillMethod == FillMethod::Radial360) {
    // DrawRadialQuarter takes no offset, so a copy of the placement is moved instead.
    ScreenPlacement moved = pl;
    moved.centre += offset;
    RadialSweep sweep = RadialFillSweep(img.fillAmount);
    for (int q = 0; q < sweep.fullQuarters; ++q) DrawRadialQuarter(moved, q, 90, img.fillClockwise, color, tex, uv);
    if (sweep.partialQuarter >= 0)
      DrawRadialQuarter(moved, sweep.partialQuarter, sweep.partialDegrees, img.fillClockwise, color, tex, uv);
    return;
  }
  // A sliced image without a sprite has no borders to cut by and falls through to the single quad
  // below.
  if (img.type == ImageType::Sliced && img.sprite) {
    DrawSliced(*img.sprite, pl, color, offset);
    return;
  }
  // A linear fill uses the same part for the widget and the sprite, so it uncovers the sprite
  // instead of squeezing it.
  Rect part =
      img.type == ImageType::Filled ? LinearFillPart(img.fillMethod, img.fillOrigin, img.fillAmount) : Rect(0, 0, 1, 1);
  if (part.width > 0 && part.height > 0) DrawPart(pl, part, uv, color, tex, offset);
}

TextStyle StyleOf(const Text& t, const ScreenPlacement& pl, Color color) {
  TextStyle s;
  // Font sizes are in canvas units; the renderer is given pixels.
  s.fontSize = t.fontSize * pl.scale;
  // The cast goes by number, so both alignment enums must list their values in the same order.
  s.alignment = static_cast<TextAlign>(static_cast<int>(t.alignment));
  s.richText = t.richText;
  s.wordWrap = t.wordWrap;
  s.lineSpacing = t.lineSpacing;
  s.color = color;
  return s;
}

void DrawTextBox(std::string_view text, const TextStyle& style, const ScreenPlacement& pl, Vec2 offset,
                 const Font* font) {
  Vec2 c = pl.centre + Rotate(offset, pl.rotation);
  Rect box(c.x - pl.size.x / 2, c.y - pl.size.y / 2, pl.size.x, pl.size.y);
  Draw2D::Text(text, box, style, Options(Rect(0, 0, 1, 1), pl.rotation, c), font);
}

// `plain`: one colour for the whole text (a shadow), colour tags removed.
void DrawTextShape(const Text& t, const ScreenPlacement& pl, Color color, Vec2 offset, bool plain) {
  TextStyle style = StyleOf(t, pl, color);
  if (plain && t.richText) {
    style.richText = false;
    DrawTextBox(StripRichText(t.text), style, pl, offset, t.font.get());
    return;
  }
  DrawTextBox(t.text, style, pl, offset, t.font.get());
}

void DrawCaret(const InputField& field, const Text& t, const ScreenPlacement& pl) {
  // Blinks on unscaled time: shown for the first half of each second, hidden for the second half.
  if (!field.isFocused() || std::fmod(Time::unscaledTime, 1.0f) >= 0.5f) return;
  float size = t.fontSize * pl.scale;
  float full = MeasureText(t.text, size, false).x;
  float before = MeasureText(t.text.substr(0, field.caretPosition()), size, false).x;
  // Relies on the alignment values running in rows of three, left to right.
  int column = static_cast<int>(t.alignment) % 3;  // left, centre, right
  // Left edge of the text measured from the widget's centre. In a 200 pixel wide box,
  // right-aligned text 80 pixels wide starts at 100 - 80 = 20; with 30 pixels of it before the
  // caret, x is 50.
  float start = column == 0 ? -pl.size.x / 2 : (column == 1 ? -full / 2 : pl.size.x / 2 - full);
  float x = start + before;
  ScreenPlacement caret = pl;
  caret.centre = pl.centre + Rotate({x, 0}, pl.rotation);
  // At least 2 pixels wide, so the caret does not vanish on a small screen.
  caret.size = {std::fmax(2.0f, pl.scale * 2), size * 1.1f};
  DrawPart(caret, Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), field.caretColor, nullptr);
}

Color Tinted(const Graphic& g, const Tints& tints) {
  auto it = tints.find(&g);
  return it == tints.end() ? g.color : g.color * it->second;
}

void DrawEntity(Entity& e, const Canvas& canvas, const Tints& tints) {
  auto* rt = e.GetComponent<RectTransform>();
  if (!rt) return;
  ScreenPlacement pl = PlaceOnScreen(*rt, canvas);
  if (!pl.visible) return;
  Shadow* shadow = e.GetComponent<Shadow>();
  Vec2 shadowOffset = shadow ? shadow->effectDistance * pl.scale : Vec2{};
  if (Image* img = e.GetComponent<Image>(); img && img->enabled()) {
    Color c = Tinted(*img, tints);
    // The shadow goes first to lie underneath, and its alpha is multiplied by the graphic's, so it
    // fades along: 0.5 with a graphic at 0.5 gives 0.25.
    if (shadow) DrawImageShape(*img, pl, shadow->effectColor * Color(1, 1, 1, c.a), Rotate(shadowOffset, pl.rotation));
    DrawImageShape(*img, pl, c, {});
  }
  if (Text* txt = e.GetComponent<Text>(); txt && txt->enabled() && !txt->text.empty()) {
    Color c = Tinted(*txt, tints);
    if (shadow) DrawTextShape(*txt, pl, shadow->effectColor * Color(1, 1, 1, c.a), shadowOffset, true);
    DrawTextShape(*txt, pl, c, {}, false);
  }
  // Looks for the input field that shows its content in this entity's text, on the entity itself
  // or above it. This stands apart from the text drawing, so an empty field still gets its caret.
  // An entity without a Text can match a field whose textComponent is null, hence the inner check.
  for (Transform* up = &e.transform(); up; up = up->parent())
    if (auto* field = up->entity().GetComponent<InputField>();
        field && field->textComponent.Get() == e.GetComponent<Text>()) {
      if (Text* t = e.GetComponent<Text>()) DrawCaret(*field, *t, pl);
      break;
    }
}

// Parents are visited before children, so when several selectables target one graphic the last one
// visited sets the tint. Skipping an inactive child drops its whole subtree, which is why
// activeSelf is enough here and in DrawTree.
void CollectTints(Transform& t, Tints& tints) {
  for (Transform* child : t.children()) {
    if (!child->entity().activeSelf()) continue;
    for (Selectable* s : child->entity().GetComponents<Selectable>())
      if (Graphic* g = s->graphic(); g && s->enabled()) tints[g] = s->colors.For(s->state());
    CollectTints(*child, tints);
  }
}

// Draws a parent before its children and siblings in order, so later ones cover earlier ones. An
// entity that draws nothing itself still has its children visited.
void DrawTree(Transform& t, const Canvas& canvas, const Tints& tints) {
  for (Transform* child : t.children()) {
    if (!child->entity().activeSelf()) continue;
    DrawEntity(child->entity(), canvas, tints);
    DrawTree(*child, canvas, tints);
  }
}

}  // namespace

ScreenPlacement PlaceOnScreen(const RectTransform& rt, const Canvas& canvas) {
  const Transform& t = rt.transform();
  Rect r = rt.rect();
  Vec3 centre = t.TransformPoint({r.Center().x, r.Center().y, 0});
  Vec3 scale = t.lossyScale();
  ScreenPlacement pl;
  if (canvas.isOverlay()) {
    // World space is screen pixels only once Canvas::LayOut has placed the canvas. At canvas scale
    // 2, a 100 unit wide widget with no scale of its own becomes 200 pixels.
    pl.centre = {centre.x, centre.y};
    pl.scale = scale.x;
    pl.size = Scale(r.Size(), {scale.x, scale.y});
    pl.rotation = t.eulerAngles().z;
    pl.visible = true;
    return pl;
  }
  Camera* cam = Camera::main();
  if (!cam) return pl;
  Vec3 s = cam->WorldToScreenPoint(centre);
  // At or behind the near plane the widget stays invisible, as it does without a main camera.
  if (s.z <= cam->nearClipPlane) return pl;
  // Projects a second point one world unit along the camera's up to measure pixels per unit at
  // this depth. If the two land at y 300 and 340, that is 40, so 100 units at world scale 0.01
  // become 40 pixels. Rotation stays 0.
  Vec3 above = cam->WorldToScreenPoint(centre + cam->transform().up());
  float pxPerUnit = std::fabs(above.y - s.y);
  pl.centre = {s.x, s.y};
  pl.scale = scale.x * pxPerUnit;
  pl.size = Scale(r.Size(), {scale.x * pxPerUnit, scale.y * pxPerUnit});
  pl.visible = true;
  return pl;
}

// Expects the canvas to be laid out already. Tints are gathered over the whole tree first, because
// a selectable's target graphic may be drawn before the selectable is reached.
void DrawCanvas(Canvas& canvas) {
  Tints tints;
  CollectTints(canvas.transform(), tints);
  DrawTree(canvas.transform(), canvas, tints);
}

void DrawOpenDropdown() {
  Dropdown* d = EventSystem::openDropdown();
  if (!d || !d->isActiveAndEnabled() || !d->rectTransform()) return;
  Canvas* canvas = d->entity().GetComponentInParent<Canvas>();
  if (!canvas) return;
  ScreenPlacement pl = PlaceOnScreen(*d->rectTransform(), *canvas);
  Rect own = d->rectTransform()->rect();
  Text* caption = d->captionText.Get();
  int fontSize = d->itemFontSize > 0 ? d->itemFontSize : (caption ? caption->fontSize : 24);
  // ItemAt takes a world point; on an overlay canvas that is the same as the mouse position in
  // pixels. It gives -1 off the list, which matches no row.
  int hover = d->ItemAt(Input::mousePosition());
  for (int i = 0; i < static_cast<int>(d->options.size()); ++i) {
    Rect r = d->ItemRect(i);
    ScreenPlacement row = pl;
    row.size = r.Size() * pl.scale;
    // The row's distance from the widget's centre is scaled to pixels and turned with the widget.
    // A 40 unit high row directly below a widget of that height lies 40 units down, or 80 pixels
    // at scale 2.
    row.centre = pl.centre + Rotate((r.Center() - own.Center()) * pl.scale, pl.rotation);
    DrawPart(row, Rect(0, 0, 1, 1), Rect(0, 0, 1, 1),
             i == hover || i == d->value ? d->itemHighlightColor : d->listColor, nullptr);
    TextStyle style;
    style.fontSize = fontSize * pl.scale;
    style.alignment = TextAlign::MiddleCenter;
    style.richText = false;
    style.color = d->itemTextColor;
    DrawTextBox(d->options[i], style, row, {}, caption && caption->font ? caption->font.get() : nullptr);
  }
}

}  // namespace engine

// Character rows and name displays.
#include "game/characters/Character.h"

#include <cctype>
#include <string>

#include "engine/math/Scalar.h"
#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/camera/Follow.h"
#include "game/characters/BotSpawner.h"
#include "game/characters/HWPManager.h"
#include "game/core/A.h"
#include "game/core/GameController.h"

using namespace engine;

namespace {

// Turns a leaderboard row into what the screen shows for a character. CreateName stores the row
// first, because the marker and the label both read their name and colour from it; it then fills
// the marker in every mode but None and adds a label in the follow modes. RemoveName blanks those
// displays through the references that CreateName kept, so it reaches the newest label only.
// AddScore stands apart and uses neither the row nor those references.
bool IsFollowMode(FollowType t) { return t == FollowType::Follow || t == FollowType::FollowPointer; }

std::string ShownName(const std::string& name) {
  if (!A::GC().isNameUppercase) return name;
  std::string upper = name;
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char may hold. The conversion goes byte by byte.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The rich text label on a template copy's first child, if any.
TextMesh* FirstChildLabel(Entity& e) {
  Transform* first = e.transform().GetChild(0);
  return first ? first->entity().GetComponent<TextMesh>() : nullptr;
}

}  // namespace

void Character::Init() { transform().SetParent(&A::BS().transform(), true); }

void Character::CreateName(std::shared_ptr<LeaderBoardData> lbd) {
  // A null row is replaced by a default one, so the code below can read data without a check.
  data = lbd ? std::move(lbd) : std::make_shared<LeaderBoardData>();
  if (A::FollowType() == FollowType::None) return;
  SetUpMarker();
  // The modes outside the two follow modes end here with the marker alone.
  if (!IsFollowMode(A::FollowType())) return;
  const Template* tmp = Templates::Find("Main/FollowName");
  if (!tmp) return;
  // The label's parent is the game controller, not the character, so it takes over the character's
  // position through Follow but not its rotation or scale.
  Entity& label = world().Instantiate(*tmp, transform().position(), Quat::Identity(), &A::GC().transform());
  label.transform().SetLocalScale(Vec3::One());
  if (Follow* follow = label.GetComponent<Follow>()) follow->followTf = &entity();
  followTmp = FirstChildLabel(label);
  if (TextMesh* text = followTmp.Get()) {
    text->text = ShownName(data->name);
    text->color = data->col;
  }
}

// Marker sizes scale with the screen width W: arrow 0.06 W, labels 0.06 W high and
// lifted by 1.6 times that (the style's y runs down, so the offset is negative).
void Character::SetUpMarker() {
  hwp = entity().GetComponent<HWP>();
  HWP* marker = hwp.Get();
  if (!marker || !marker->info) return;
  const float w = static_cast<float>(Screen::width);
  // On a screen 1000 pixels wide the arrow and the font become 60 and the label offset -96. The
  // sizes are computed only here, so a later change of width shows after the next CreateName.
  marker->info->arrow.size = 0.06f * w;
  if (HWPManager* manager = HWPManager::instance()) {
    // TextStyle belongs to the manager, so this sets the label style of all its markers, not just
    // this one.
    manager->TextStyle.fontSize = RoundToInt(0.06f * w);
    manager->TextStyle.contentOffset = Vec2{0, 1} * (0.06f * w * -1.6f);
  }
  marker->info->text = ShownName(data->name);
  marker->info->color = data->col;
  // The manager's drawing gates read this link: with it set, the marker depends on the character
  // being alive and on the follow type.
  marker->info->character = this;
}

void Character::RemoveName() {
  if (A::FollowType() == FollowType::None) return;
  if (HWP* marker = hwp.Get(); marker && marker->info) {
    marker->info->text = "";
    marker->info->arrow.size = 0;
  }
  if (!IsFollowMode(A::FollowType())) return;
  if (TextMesh* text = followTmp.Get()) text->text = "";
}

void Character::AddScore(Vec3 pos, int dScore, float time) {
  const Template* tmp = Templates::Find("Main/AddScore");
  if (!tmp) return;
  // The comparison is exact: (0, 0.001, 0) already counts as a place of its own.
  const bool atCharacter = pos.x == 0 && pos.y == 0 && pos.z == 0;
  Entity& label =
      world().Instantiate(*tmp, atCharacter ? transform().position() : pos, Quat::Identity(), &A::GC().transform());
  label.transform().SetLocalScale(Vec3::One());
  world().Destroy(label, time);
  if (TextMesh* text = FirstChildLabel(label)) text->text = "+" + std::to_string(dScore);
}

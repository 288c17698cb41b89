// The stall's price label.
#include "game/run/Languu.h"

#include "engine/math/Color.h"
#include "game/run/Fruit.h"
#include "toolkit/text/NumberText.h"

using namespace engine;

// Styles the stall's label at start and writes its first fruit's price as it stands then; a later
// price change does not reach the label.
void Languu::Start() {
  priceText = entity().GetComponentInChildren<TextMesh>();
  TextMesh* label = priceText.Get();
  if (!label) return;
  // Without a fruit the text stays, but size and colour are still set.
  if (Fruit* first = entity().GetComponentInChildren<Fruit>()) label->text = "$" + NumStr(first->price);
  label->fontSize = 10;
  label->color = Color::Bytes(144, 238, 144, 255);
}

void Languu::ListFields(FieldList& fields) { fields.push_back(MakeField("isBought", isBought)); }

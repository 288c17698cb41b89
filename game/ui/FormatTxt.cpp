// Number labels: the number written into the label's format.
#include "game/ui/FormatTxt.h"

#include "game/core/A.h"

void FormatTxt::Data(float data) {
  if (engine::Text* t = txt.Get()) t->text = A::Format(format, {"(data)", data});
}

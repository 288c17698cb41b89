// The development host's source generators: the entity family's rigid-body and transform
// sections, the forwarding families, the enumeration predicates, the vector classes, the menu.
#pragma once
#include <string>
#include <string_view>

namespace IO {

// Change detection: true, after a log line naming the generator, when source differs
// from the generator's cached copy in the data folder (which then takes source).
bool SourceChanged(std::string_view generator, const std::string& source);

// Each returns true when it regenerated its output.
bool ExtensionEntityRb();  // ExtensionRigidbody.h -> ExtensionEntityRb.h/.cpp
bool ExtensionEntity();    // the entity family's three files -> the forwarding families
bool ExtensionEnum();      // game/Enum.h -> game/ExtensionEnum.h
// On demand, no caching: the transform section (ExtensionEntityTf.h/.cpp); V2, V2I,
// V3, V3I, V4; the editor menu commands.
void ExtensionEntityTf();
void Vector();
void EditorMenuItem();

// The text of one vector class's header (kind 2, 3 or 4 floats; 2 or 3 ints).
std::string VectorClass(int n, bool isInt);
// The banner text: str in large block letters inside comment lines.
std::string GetComment(std::string_view str, int tabSize);

}  // namespace IO

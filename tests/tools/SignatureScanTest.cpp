// The signature scanner: what each declaration forwards to, and which lines it copies.
#include <gtest/gtest.h>

#include "tools/SignatureScan.h"

using namespace SignatureScan;

namespace {

// Feeds declarations to the scanner and compares the forwarding code with exact text.
// ParseOperation turns a line into a Signature, or into nothing when it is no operation; Forward
// then writes the wrapper, and Scan does this over a whole text. The tests share this target,
// which swaps the entity parameter for "const NAME& a" and passes Go(a) in its place.
const Forwarding kToEntity{"const NAME& a", "Go(a)", "ExtensionEntity", "", false};

// A line that fails to parse gives a marker text, so the comparison fails readably and no empty
// optional is read.
std::string ForwardLine(const std::string& decl) {
  std::optional<Signature> sig = ParseOperation(decl);
  return sig ? Forward(*sig, kToEntity) : "(not an operation)";
}

}  // namespace

// A void operation is called without return, and a default value stays in the parameter list but
// not in the call. The template passes T explicitly, since an entity argument cannot deduce it,
// and is not marked inline. The comma inside std::pair<int, int> must not split the parameter.
TEST(SignatureScan, ForwardersCallTheSameOperationOnTheTarget) {
  struct Case {
    const char* decl;
    const char* forwarder;
  } cases[] = {
      {"void Scale(engine::Entity& go, float s);",
       "inline void Scale(const NAME& a, float s) { ExtensionEntity::Scale(Go(a), s); }"},
      {"void ChildHide(engine::Entity& go, const std::vector<int>& childs);",
       "inline void ChildHide(const NAME& a, const std::vector<int>& childs) { ExtensionEntity::ChildHide(Go(a), "
       "childs); }"},
      {"void Pick(engine::Entity& go, [[maybe_unused]] std::initializer_list<int> childs);",
       "inline void Pick(const NAME& a, [[maybe_unused]] std::initializer_list<int> childs) { "
       "ExtensionEntity::Pick(Go(a), childs); }"},
      {"engine::Vec3 TfDir(engine::Entity& go, float x, float y, float z);",
       "inline engine::Vec3 TfDir(const NAME& a, float x, float y, float z) { return ExtensionEntity::TfDir(Go(a), x, "
       "y, z); }"},
      {"void TfRot(engine::Entity& go, engine::Vec3 rot, engine::Space space = engine::Space::Self);",
       "inline void TfRot(const NAME& a, engine::Vec3 rot, engine::Space space = engine::Space::Self) { "
       "ExtensionEntity::TfRot(Go(a), rot, space); }"},
      {"template <class T> std::vector<T*> Gcs(engine::Entity& go);",
       "template <class T> std::vector<T*> Gcs(const NAME& a) { return ExtensionEntity::Gcs<T>(Go(a)); }"},
      {"std::map<int, float> Table(engine::Entity& go, std::pair<int, int> range);",
       "inline std::map<int, float> Table(const NAME& a, std::pair<int, int> range) { return "
       "ExtensionEntity::Table(Go(a), range); }"},
  };
  for (const Case& c : cases) EXPECT_EQ(ForwardLine(c.decl), c.forwarder) << c.decl;
}

TEST(SignatureScan, OnlyDeclarationLinesAreOperations) {
  // A body or an empty parameter list rules a line out, as do comments, includes and namespace
  // openings.
  for (const char* line : {"// void Commented(engine::Entity& go);", "#include \"x.h\"", "namespace ExtensionEntity {",
                           "inline int Defined(int a) { return f(a); }", "int noParams();"})
    EXPECT_FALSE(ParseOperation(line)) << line;
}

TEST(SignatureScan, ScanCopiesCommentsInsideTheFamilyOnly) {
  // Outside and After are valid operations, so only their place outside the namespace keeps them
  // out.
  const char* text =
      "// charter, before the family\n"
      "void Outside(engine::Entity& go);\n"
      "namespace ExtensionEntity {\n"
      "\n"
      "// ############### LOOKUP ###############\n"
      "// Finds it.\n"
      "  bool Tag(engine::Entity& go, std::string_view tag);\n"
      "}  // namespace ExtensionEntity\n"
      "// clang-format on\n"
      "void After(engine::Entity& go);\n";
  // The blank line after the opening is copied, while the indent before Tag is dropped.
  EXPECT_EQ(Scan(text, "namespace ExtensionEntity {", kToEntity),
            "\n// ############### LOOKUP ###############\n"
            "// Finds it.\n"
            "inline bool Tag(const NAME& a, std::string_view tag) { return ExtensionEntity::Tag(Go(a), tag); }\n");
}

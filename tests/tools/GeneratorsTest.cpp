// The generators over a copy of the committed tree: regenerating changes nothing, an
// unchanged source does nothing, a changed source regenerates with its log line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "game/ExtensionEnum.h"
#include "tests/tools/TempRoot.h"
#include "tools/Generators.h"
#include "tools/IO.h"
#include "tools/Setup.h"

namespace fs = std::filesystem;

// Checks generated predicates at compile time, then runs the generators inside a temporary copy of
// the source tree. TreeCopy makes that copy the IO root, while Committed moves the root to the
// real tree to read the expected text, so a test has to set it back before it uses the copy again.
// The generators that keep a cache compare their source with it, and return true and log a line
// when the two differ. ProjectSetup runs them together.
static_assert(ExtensionEnum::IsPlaying(GameState::Playing) && !ExtensionEnum::IsPlaying(GameState::Pause));
static_assert(ExtensionEnum::IsHeavy(Vib::Heavy) && ExtensionEnum::IsNone(FollowType::None));

namespace {

fs::path Source() { return std::getenv("MR_SOURCE_DIR"); }

// Every file a generator writes or caches, relative to the root.
const char* const kOutputs[] = {
    "toolkit/extensions/ExtensionEntityRb.h",
    "toolkit/extensions/ExtensionEntityRb.cpp",
    "toolkit/extensions/ExtensionEntityTf.h",
    "toolkit/extensions/ExtensionEntityTf.cpp",
    "toolkit/extensions/ExtensionComponent.h",
    "toolkit/extensions/ExtensionCollision.h",
    "toolkit/extensions/ExtensionCollision2D.h",
    "game/ExtensionEnum.h",
    "toolkit/vector_color_quaternion/V2.h",
    "toolkit/vector_color_quaternion/V2I.h",
    "toolkit/vector_color_quaternion/V3.h",
    "toolkit/vector_color_quaternion/V3I.h",
    "toolkit/vector_color_quaternion/V4.h",
    "tools/editor/EditorMenuItem.h",
    "toolkit/data/ExtensionEntity",
    "toolkit/data/ExtensionEntityRb",
    "toolkit/data/ExtensionEnum",
};

// Leaves the IO root on the committed tree; relative paths used afterwards go there until SetRoot
// is called again.
std::string Committed(const char* rel) {
  IO::SetRoot(Source().string());
  std::string text = IO::ReadFile(rel);
  return text;
}

// A copy of the folders the generators read and write.
struct TreeCopy : TempRoot {
  // The TempRoot base has already made the folder and set the root. The loop variable hides the
  // member of the same name, hence this->dir.
  TreeCopy() {
    for (const char* dir : {"toolkit/extensions", "toolkit/vector_color_quaternion", "toolkit/data", "tools/editor",
                            "tools/settings", "content/ui", "game"}) {
      // fs::copy creates just the last folder of its target, so nested ones such as
      // toolkit/extensions need their parents made first.
      fs::create_directories(this->dir / dir);
      fs::copy(Source() / dir, this->dir / dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    fs::copy_file(Source() / ".gitignore", this->dir / ".gitignore");
  }
  // A missing file reads as empty, so appending to one creates it with just the text.
  void Append(const char* rel, const std::string& text) { IO::CrtFile(rel, IO::ReadFile(rel) + text); }
  bool Has(const char* rel, const std::string& part) { return IO::ReadFile(rel).find(part) != std::string::npos; }
};

}  // namespace

TEST(Generators, RegeneratingOverTheCommittedTreeChangesNothing) {
  TreeCopy tree;
  // Without their caches the three generators see a change and must run; otherwise they would
  // return false and leave the copied files untested.
  for (const char* cache : {"ExtensionEntity", "ExtensionEntityRb", "ExtensionEnum"})
    fs::remove(tree.dir / "toolkit/data" / cache);
  // The Tf and Rb sections come before ExtensionEntity, which builds the forwarding families from
  // their headers.
  IO::ExtensionEntityTf();
  EXPECT_TRUE(IO::ExtensionEntityRb());
  EXPECT_TRUE(IO::ExtensionEntity());
  EXPECT_TRUE(IO::ExtensionEnum());
  IO::Vector();
  IO::EditorMenuItem();
  for (const char* rel : kOutputs) {
    // Committed moved the root away in the previous pass, so it is set back before the generated
    // file is read.
    IO::SetRoot(tree.dir.string());
    std::string generated = IO::ReadFile(rel);
    EXPECT_EQ(generated, Committed(rel)) << rel << " differs from its generated form";
  }
}

TEST(Generators, UnchangedSourcesDoNothing) {
  TreeCopy tree;
  auto stamp = fs::last_write_time(tree.dir / "toolkit/extensions/ExtensionComponent.h");
  EXPECT_FALSE(IO::ExtensionEntityRb());
  EXPECT_FALSE(IO::ExtensionEntity());
  EXPECT_FALSE(IO::ExtensionEnum());
  EXPECT_TRUE(tree.logs.empty());
  // Rewriting the same text would still move the time stamp, so this catches a needless write that
  // comparing contents would miss.
  EXPECT_EQ(fs::last_write_time(tree.dir / "toolkit/extensions/ExtensionComponent.h"), stamp);
}

TEST(Generators, ARigidBodyChangeRegeneratesItsSectionAndTheForwardingFamilies) {
  TreeCopy tree;
  std::string rb = IO::ReadFile("toolkit/extensions/ExtensionRigidbody.h");
  size_t at = rb.find("void NoG(");
  // NoG must exist in the header: with npos as the position, insert throws.
  rb.insert(at, "// Puts the body to sleep.\nvoid Sleep(engine::Rigidbody& rb, float s);\n");
  IO::CrtFile("toolkit/extensions/ExtensionRigidbody.h", rb);

  // One run must carry the change through both stages: first the Rb section, then the families
  // that forward to it.
  IO::ProjectSetup();
  EXPECT_TRUE(tree.Logged("ExtensionEntityRb:"));
  EXPECT_TRUE(tree.Logged("ExtensionEntity:"));
  EXPECT_FALSE(tree.Logged("ExtensionEnum:"));
  // The operation gains the prefix Rb and takes an entity in place of the body: Sleep(rb, s)
  // becomes RbSleep(go, s), with its comment carried along.
  EXPECT_TRUE(tree.Has("toolkit/extensions/ExtensionEntityRb.h",
                       "// Puts the body to sleep.\nvoid RbSleep(engine::Entity& go, float s);"));
  // The generated body looks the rigid body up first and does nothing when the entity has none.
  EXPECT_TRUE(tree.Has("toolkit/extensions/ExtensionEntityRb.cpp",
                       "if (engine::Rigidbody* rb = Rb(go)) ExtensionRigidbody::Sleep(*rb, s);"));
  // The first entry spells out std::pair so that the list's element type can be deduced; the plain
  // braces after it follow that type.
  for (auto [file, receiver] : {std::pair{"ExtensionComponent.h", "engine::Component"},
                                {"ExtensionCollision.h", "Collision"},
                                {"ExtensionCollision2D.h", "Collision2D"}})
    EXPECT_TRUE(tree.Has(
        (std::string("toolkit/extensions/") + file).c_str(),
        "inline void RbSleep(const " + std::string(receiver) + "& a, float s) { ExtensionEntity::RbSleep(Go(a), s); }"))
        << file;
  // The cache is the full text of the source as last generated, not a hash or a time.
  EXPECT_EQ(IO::ReadFile("toolkit/data/ExtensionEntityRb"), rb);

  tree.logs.clear();
  IO::ProjectSetup();
  // The message is evaluated only on failure, when logs has an entry, so front() is not called on
  // an empty list.
  EXPECT_TRUE(tree.logs.empty()) << "a second set-up found changes: " << tree.logs.front();
}

TEST(Generators, TheTransformSectionIsRewrittenEveryRunAndTheFamiliesFollowIt) {
  TreeCopy tree;
  const char* header = "toolkit/extensions/ExtensionEntityTf.h";
  std::string committed = IO::ReadFile(header);
  std::string edited = committed;
  // 24 is the length of the comment being replaced, with its slashes and full stop.
  edited.replace(edited.find("// Sets the local scale."), 24, "// Sets the local scale (edited).");
  IO::CrtFile(header, edited);
  // The emptied source file shows that the generator restores the .cpp along with the header.
  IO::CrtFile("toolkit/extensions/ExtensionEntityTf.cpp", "");
  // A hand edit reaches the forwarding families...
  EXPECT_TRUE(IO::ExtensionEntity());
  EXPECT_TRUE(tree.Has("toolkit/extensions/ExtensionCollision.h", "// Sets the local scale (edited)."));
  // ...and the generator, which keeps no cache, puts the section back, and they follow.
  IO::ExtensionEntityTf();
  EXPECT_EQ(IO::ReadFile(header), committed);
  std::string source = IO::ReadFile("toolkit/extensions/ExtensionEntityTf.cpp");
  EXPECT_EQ(source, Committed("toolkit/extensions/ExtensionEntityTf.cpp"));
  // The Committed call above left the root on the real tree; without this the next generator would
  // work there.
  IO::SetRoot(tree.dir.string());
  tree.logs.clear();
  // The cache now holds the edited header, so the restored one counts as a change again.
  EXPECT_TRUE(IO::ExtensionEntity());
  EXPECT_TRUE(tree.Logged("ExtensionEntity:"));
  std::string family = IO::ReadFile("toolkit/extensions/ExtensionCollision.h");
  EXPECT_EQ(family, Committed("toolkit/extensions/ExtensionCollision.h"));
}

TEST(Generators, TheTransformSectionHasEightBlocksOfDocumentedOperations) {
  TreeCopy tree;
  // With the header gone, what is scanned below can come only from the generator.
  fs::remove(tree.dir / "toolkit/extensions/ExtensionEntityTf.h");
  IO::ExtensionEntityTf();
  std::istringstream in(IO::ReadFile("toolkit/extensions/ExtensionEntityTf.h"));
  std::vector<std::string> headings;
  std::map<std::string, std::vector<std::string>> names;  // by heading, in order
  std::string line, previous;
  while (std::getline(in, line)) {
    if (line.rfind("// ###############", 0) == 0) {
      headings.push_back(line);
    } else if (line.find("(engine::Entity& go") != std::string::npos) {
      EXPECT_EQ(previous.rfind("// ", 0), 0u) << "no comment above " << line;
      size_t open = line.find('(');
      // The name lies between the last space before the bracket and the bracket. In "void Tp("
      // these are at 4 and 7, so two characters from 5 give Tp. A heading must already have been
      // read, as back() needs one.
      names[headings.back()].push_back(line.substr(line.rfind(' ', open) + 1, open - line.rfind(' ', open) - 1));
    }
    previous = line;
  }
  // The first P stands for the block's prefix, and a repeated name is an overload. The order
  // counts, because the lists are compared as they stand.
  const std::vector<std::string> full = {"P",  "P",  "P",   "PX",  "PY",  "PZ",   "PXy",  "PXz", "PYz",
                                         "PD", "PD", "PDx", "PDy", "PDz", "PDxy", "PDxz", "PDyz"};
  // Drops the placeholder and puts the prefix in front: PXy with Tlp gives TlpXy, and PDx with Te
  // gives TeDx.
  auto withPrefix = [](const std::vector<std::string>& ops, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& op : ops) out.push_back(prefix + op.substr(1));
    return out;
  };
  struct Block {
    const char* heading;
    std::vector<std::string> ops;
  } blocks[] = {
      {"TRANSFORM.POSITION", withPrefix(full, "Tp")},
      {"TRANSFORM.LOCALPOSITION", withPrefix(full, "Tlp")},
      {"TRANSFORM.ROTATION", {"Tr", "Tr"}},
      {"TRANSFORM.LOCALROTATION", {"Tlr", "Tlr"}},
      {"TRANSFORM.LOSSYSCALE", {"Ts"}},
      {"TRANSFORM.LOCALSCALE", withPrefix(full, "Tls")},
      {"TRANSFORM.EULERANGLES", withPrefix(full, "Te")},
      {"TRANSFORM.LOCALEULERANGLES", withPrefix(full, "Tle")},
  };
  // Stops the test here if headings are missing, since the loop below indexes eight of them.
  ASSERT_EQ(headings.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    std::string heading = "// ############### " + std::string(blocks[i].heading) + " ###############";
    EXPECT_EQ(headings[i], heading);
    EXPECT_EQ(names[heading], blocks[i].ops) << heading;
  }
}

TEST(Generators, AnEnumerationLineGetsItsPredicates) {
  TreeCopy tree;
  // Rain has an explicit value to show that the parser drops "= 3" and does not take the number
  // for an enumerator.
  tree.Append("game/Enum.h", "enum class Weather { Sun, Rain = 3 };\n");
  EXPECT_TRUE(IO::ExtensionEnum());
  EXPECT_TRUE(tree.Logged("ExtensionEnum:"));
  EXPECT_TRUE(tree.Has("game/ExtensionEnum.h", "constexpr bool IsSun(Weather v) { return v == Weather::Sun; }"));
  EXPECT_TRUE(tree.Has("game/ExtensionEnum.h", "IsRain(Weather v)"));
  EXPECT_FALSE(tree.Has("game/ExtensionEnum.h", "Is3("));
}

TEST(Generators, AMissingSourceRegeneratesFromEmptyText) {
  TreeCopy tree;
  // The missing file reads as empty text, which differs from the cache, so the header is written
  // with its namespace but no predicates.
  fs::remove(tree.dir / "game/Enum.h");
  EXPECT_TRUE(IO::ExtensionEnum());
  EXPECT_FALSE(tree.Has("game/ExtensionEnum.h", "constexpr bool"));
  EXPECT_TRUE(tree.Has("game/ExtensionEnum.h", "namespace ExtensionEnum {"));
}

TEST(ProjectSetup, RestoresTheGitignoreAndTheVersionControlLine) {
  TreeCopy tree;
  fs::remove(tree.dir / ".gitignore");
  // The mode line must survive, as only the versionControl line is replaced.
  IO::CrtFile("tools/settings/EditorSettings.txt", "mode: 2\nversionControl: hidden\n");
  IO::ProjectSetup();
  EXPECT_EQ(IO::ReadFile(".gitignore"), IO::ReadFile("toolkit/data/gitignore"));
  EXPECT_EQ(IO::ReadFile("tools/settings/EditorSettings.txt"), "mode: 2\nversionControl: visible metadata files\n");
  EXPECT_TRUE(IO::IsDirExists("build"));
  // With no settings file at all, set-up creates one that holds just this line.
  fs::remove(tree.dir / "tools/settings/EditorSettings.txt");
  IO::ProjectSetup();
  EXPECT_EQ(IO::ReadFile("tools/settings/EditorSettings.txt"), "versionControl: visible metadata files\n");
}

TEST(ProjectSetup, OutsideACheckoutWritesNothing) {
  TempRoot root;
  IO::ProjectSetup();
  EXPECT_TRUE(fs::is_empty(root.dir));
  EXPECT_TRUE(root.Logged("not a Market Road checkout"));
}

TEST(VectorClass, PatternConstantsAndSettersFollowTheComponentOrder) {
  std::string v3 = IO::VectorClass(3, false);
  // The letters n, z and p stand for -1, 0 and 1, one per component, so nzp is {-1, 0, 1}.
  EXPECT_NE(v3.find("nzp{-1, 0, 1}"), std::string::npos);
  // The constants run in the order n, z, p with the last component changing fastest: nnn comes
  // before nnz, and zpp before pnn.
  EXPECT_LT(v3.find("nnn{"), v3.find("nnz{"));
  EXPECT_LT(v3.find("zpp{"), v3.find("pnn{"));
  // A setter replaces the components in its name and keeps the others, here y.
  EXPECT_NE(v3.find("inline engine::Vec3 Xz(engine::Vec3 v, float x, float z) { return {x, v.y, z}; }"),
            std::string::npos);
  std::string v4 = IO::VectorClass(4, false);
  EXPECT_EQ(v4.find(" l{"), std::string::npos);
  EXPECT_NE(v4.find("Yzw(engine::Vec4 v, float y, float z, float w) { return {v.x, y, z, w}; }"), std::string::npos);
  std::string v2i = IO::VectorClass(2, true);
  // Integers have no infinity, so the integer class must leave this constant out.
  EXPECT_EQ(v2i.find("negInf"), std::string::npos);
  EXPECT_NE(v2i.find("engine::Vec2i Div(engine::Vec2i a, engine::Vec2i b);"), std::string::npos);
}

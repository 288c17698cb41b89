// IO: writes stay inside the project root, missing files read empty, folder listings,
// the regular-expression and metadata-line rewrites, sprite borders and screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Display.h"
#include "tests/tools/TempRoot.h"
#include "tools/ASprite.h"
#include "tools/IO.h"

namespace fs = std::filesystem;

// Exercises IO and the A helpers on small files, mostly by writing an input under a TempRoot,
// making one call and reading the result back. A refused or failed call returns false and leaves
// the disk as it was, so the tests check both the result and the files. Paths are judged by where
// they really lead, after dots and links are resolved, not by how they are spelled.
TEST(IOPaths, WritesLeavingTheRootAreRefusedWithAClearLine) {
  TempRoot root;
  fs::create_directories(root.dir / "inner");
  fs::create_symlink(fs::temp_directory_path(), root.dir / "inner" / "out");
  for (const std::string& path :
       std::vector<std::string>{"../escape.txt", "inner/../../escape.txt", "inner/out/escape.txt",
                                (root.dir.parent_path() / "escape.txt").string()}) {
    SCOPED_TRACE(path);
    root.logs.clear();
    EXPECT_FALSE(IO::CrtFile(path, "x"));
    EXPECT_FALSE(IO::CrtDir(path + "-dir"));
    EXPECT_TRUE(root.Logged("outside the project root"));
  }
  EXPECT_FALSE(fs::exists(root.dir.parent_path() / "escape.txt"));
  EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "escape.txt"));
}

TEST(IOPaths, PathsInsideTheRootAreWritten) {
  TempRoot root;
  EXPECT_TRUE(IO::CrtFile("a/b/c.txt", "text"));
  // An absolute path is accepted when it ends inside the root: a/../d.txt comes down to d.txt.
  EXPECT_TRUE(IO::CrtFile(root.Path("a/../d.txt"), "abs"));
  EXPECT_EQ(IO::ReadFile("a/b/c.txt"), "text");
  EXPECT_EQ(IO::ReadFile("d.txt"), "abs");
  // Both folder paths end in a slash, so a file name can be appended directly.
  EXPECT_EQ(IO::GetExtPath(), root.dir.string() + "/toolkit/extensions/");
  EXPECT_EQ(IO::GetMainPath(), root.dir.string() + "/");
}

TEST(IOFiles, MissingFileReadsEmptyAndCheckCrtDirIsIdempotent) {
  TempRoot root;
  // Missing and empty files read alike; IsFileExists is what tells them apart.
  EXPECT_EQ(IO::ReadFile("none.txt"), "");
  EXPECT_FALSE(IO::IsFileExists("none.txt"));
  EXPECT_TRUE(IO::CheckCrtDir("Build/x"));
  EXPECT_TRUE(IO::CheckCrtDir("Build/x"));
  EXPECT_TRUE(IO::IsDirExists("Build/x"));
}

TEST(IOFiles, ListingsDirectAndRecursiveByExtension) {
  TempRoot root;
  for (const char* f : {"top.h", "top.txt", "sub/deep.h", "sub/deeper/more.cpp", "sub/skip.md"}) IO::CrtFile(f, "");
  // Without extensions only the folder itself is listed: top.h and top.txt are its files, and sub
  // its one folder.
  EXPECT_EQ(IO::GetFiles(".").size(), 2u);
  EXPECT_EQ(IO::GetDirs(".").size(), 1u);
  // With extensions the search goes down through the subfolders and leaves out top.txt and
  // skip.md.
  std::vector<std::string> found = IO::GetFiles(".", {".h", ".cpp"});
  ASSERT_EQ(found.size(), 3u);
  // The order is part of what is checked: deep.h, then more.cpp one folder further down, then
  // top.h.
  EXPECT_EQ(fs::path(found[0]).filename(), "deep.h");
  EXPECT_EQ(fs::path(found[1]).filename(), "more.cpp");
  EXPECT_EQ(fs::path(found[2]).filename(), "top.h");
}

TEST(IOFiles, ReplaceStringsUsesTheCallersExpressionOnTheCallersFile) {
  TempRoot root;
  IO::CrtFile("f.txt", "a1 b22 c333");
  // A run of digits is one match, so b22 becomes b# and not b##.
  EXPECT_TRUE(IO::FileReplaceStrings("f.txt", "[0-9]+", "#"));
  EXPECT_EQ(IO::ReadFile("f.txt"), "a# b# c#");
  // The group is never closed, so the expression cannot be compiled; the call returns false and
  // the file keeps its text.
  EXPECT_FALSE(IO::FileReplaceStrings("f.txt", "([0-9]", "#"));
  EXPECT_EQ(IO::ReadFile("f.txt"), "a# b# c#");
  EXPECT_TRUE(root.Logged("malformed"));
}

TEST(IOFiles, SetMetaLineReplacesTheKeysWholeLineOnly) {
  TempRoot root;
  // The indent before key must stay, key2 must not match although it starts the same, and the
  // dollar sign must come out literally.
  IO::CrtFile("m.meta", "a: 1\n  key: old value\nb: 2\nkey2: keep\n");
  EXPECT_TRUE(IO::SetMetaLine("m.meta", "key", "key: $new"));
  EXPECT_EQ(IO::ReadFile("m.meta"), "a: 1\n  key: $new\nb: 2\nkey2: keep\n");
}

TEST(ASprite, BorderOrderIsLeftBottomRightTop) {
  // The arguments are left, right, top and bottom, while the vector holds left, bottom, right and
  // top, so 4 lands in y and 2 in z.
  engine::Vec4 b = A::SprBorder(1, 2, 3, 4);
  EXPECT_EQ(b.x, 1);
  EXPECT_EQ(b.y, 4);
  EXPECT_EQ(b.z, 2);
  EXPECT_EQ(b.w, 3);
}

TEST(ASprite, SetSprBorderRewritesALineOfZeros) {
  TempRoot root;
  IO::CrtFile("ui.png.meta", "  spriteMode: 1\n  spriteBorder: {x: 0, y: 0, z: 0, w: 0}\n  spritePivot: {x: 0.5}\n");
  EXPECT_TRUE(A::SetSprBorder("ui.png.meta", {4, 4, 4, 4}));
  EXPECT_EQ(IO::ReadFile("ui.png.meta"),
            "  spriteMode: 1\n  spriteBorder: {x: 4, y: 4, z: 4, w: 4}\n  spritePivot: {x: 0.5}\n");
  // The line now holds fours, so this also shows that values other than zero are replaced, and
  // that 0 and 1 are written without decimals.
  A::SetSprBorder("ui.png.meta", {0.5f, 12.25f, 0, 1});
  EXPECT_NE(IO::ReadFile("ui.png.meta").find("spriteBorder: {x: 0.5, y: 12.25, z: 0, w: 1}"), std::string::npos);
}

TEST(ASprite, ScreenshotWritesThePngInsideTheRootOnly) {
  TempRoot root;
  engine::DisplayOptions options;
  options.width = 64;
  options.height = 32;
  std::unique_ptr<engine::Display> display = engine::CreateHeadlessDisplay(options);
  ASSERT_TRUE(display);
  if (!display->BeginRender()) GTEST_SKIP() << "no offscreen context on this machine";
  display->Present();
  EXPECT_TRUE(A::Screenshot(*display, "shots", "first"));
  // A PNG signature takes 8 bytes, so a larger file holds more than the signature.
  EXPECT_TRUE(fs::file_size(root.dir / "shots" / "first.png") > 8);
  EXPECT_FALSE(A::Screenshot(*display, "..", "escape"));
  EXPECT_FALSE(fs::exists(root.dir.parent_path() / "escape.png"));
}

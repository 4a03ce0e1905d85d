/*
 * Checks the splitting of a text file into strings and the loading of the result into
 * Scene().text. SplitTextFile works on bytes alone and takes both plain and inverted files;
 * LoadTextFile adds the file access. A successful load replaces the whole table, while a failed
 * one keeps the old table, shows a warning and sets the quit flag.
 */
#include <gtest/gtest.h>

#include "runtime/scene_files/text_file.h"
#include "runtime/scene_files_fixture.h"

namespace tsl::test {
namespace {

using Strings = std::vector<std::string>;

// A plain literal passed here ends at its first zero byte, so cases with zeros build their bytes
// another way.
Bytes B(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

// The stored form of a text: 0xFF, then every byte complemented.
Bytes Inverted(const std::string& s) {
  Bytes b{0xFF};
  for (unsigned char c : s) b.push_back(static_cast<uint8_t>(~c));
  return b;
}

TEST(SplitTextFile, StringsEndAtEveryPairOfPercentSigns) {
  struct Case {
    const char* what;
    Bytes file;
    Strings strings;
  };
  // Pairs are taken from the left without overlap, and whatever follows the last pair is dropped.
  // In x%%%%%y the pairs end "x" and "", and the rest, %y, is lost. Zero bytes are ordinary text.
  const Case cases[] = {
      {"empty file", {}, {}},
      {"only 0xFF", {0xFF}, {}},
      {"text after the last pair is dropped", B("A%%B%%C"), {"A", "B"}},
      {"four percent signs are two pairs", B("%%%%"), {"", ""}},
      {"three percent signs are one pair", B("%%%"), {""}},
      {"five are two pairs", B("x%%%%%y"), {"x", ""}},
      {"no pair", B("A%B"), {}},
      {"inverted", Inverted("A%%B%%"), {"A", "B"}},
      {"inverted with zero bytes",
       Inverted(std::string("A\0B%%C\0%%", 9)),
       {std::string("A\0B", 3), std::string("C\0", 2)}},
      {"plain with zero bytes",
       Bytes{'A', 0, '%', '%', 0, '%', '%'},
       {std::string("A\0", 2), std::string("\0", 1)}},
      {"Shift-JIS text", B("\x82\xa0%%\x83\x41%%"), {"\x82\xa0", "\x83\x41"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTextFile(c.file), c.strings) << c.what;
}

using TextFileTest = SceneFilesTest;

TEST_F(TextFileTest, LoadsTheTableAndReplacesTheFormer) {
  Scene().text.strings = {"old"};
  Write("t.txt", Inverted("Hello%%World%%rest"));
  LoadTextFile(E(), Name("t.txt"));
  EXPECT_EQ(Scene().text.strings, (Strings{"Hello", "World"}));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(TextFileTest, AFileThatCannotBeOpenedLeavesTheTable) {
  Write("t.txt", B("A%%"));
  struct Case {
    const char* what;
    std::string name;
    int failingOpen;  // 0: none
  };
  // The loader opens the file twice, and a failure of either open must leave the table as it was.
  const Case cases[] = {
      {"no file", Name("missing.txt"), 0},
      {"first open fails", Name("t.txt"), 1},
      {"second open fails", Name("t.txt"), 2},
  };
  for (const Case& c : cases) {
    Reset();
    int opens = 0;
    // Only OpenFile calls are counted, because && skips the increment for other names. The count
    // starts at 1, so failingOpen 0 never matches.
    Host().Faults().SetPredicate(
        [&](std::string_view name, int) { return name == "OpenFile" && ++opens == c.failingOpen; });
    Scene().text.strings = {"kept"};
    LoadTextFile(E(), c.name);
    EXPECT_EQ(Scene().text.strings, Strings{"kept"}) << c.what;
    EXPECT_EQ(Warnings(), Strings{kTextMessage}) << c.what;
    EXPECT_EQ(E().shell.quitFlag, 1) << c.what;
  }
}

}  // namespace
}  // namespace tsl::test

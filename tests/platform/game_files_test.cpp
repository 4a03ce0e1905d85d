/*
 * Exercises the mapping from game file names, with backslashes, Shift-JIS bytes and any letter
 * case, to files on the host, and the opening and whole-file writing built on it. Each fixture
 * test builds a small tree under a fresh scratch directory, calls the platform functions with the
 * program directory passed in, and then inspects the disk. Failures are injected through a
 * FaultRegistry, which has to be registered and configured before the calls it counts.
 */
#include "platform/game_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/fault_registry.h"
#include "platform/game_path.h"

namespace {

namespace fs = std::filesystem;

// "ソ" in Shift-JIS (trail byte 0x5C) and in UTF-8.
constexpr const char kSoSjis[] = "\x83\x5C";
constexpr const char kSoUtf8[] = "\xE3\x82\xBD";

// A scratch directory of its own per test, holding the program directory "prog".
class GameFiles : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = testing::TempDir() + "tsl-game-files-XXXXXX";
    // mkdtemp overwrites the XXXXXX in place, so it needs the writable buffer, and root_ may be
    // copied from tmpl only afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    prog_ = root_ + "/prog";
    fs::create_directory(prog_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Creates `rel` under `dir` (host bytes) with its directories.
  static void Put(const std::string& dir, const std::string& rel, const std::string& content) {
    fs::path p = fs::path(dir) / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so comparing with non-empty content
    // also proves that the file exists.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> out;
    // Lists one level, files and directories alike. The set removes the unspecified order of
    // directory_iterator, so results compare directly.
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
  }
  static std::string Prog(std::string_view gamePart) {
    // The prefix selects the program directory passed to the call; a name without it is looked up
    // from the current directory.
    return std::string(plat::kProgramDirPrefix) + std::string(gamePart);
  }

  std::string root_;
  std::string prog_;
};

TEST_F(GameFiles, NamesTranslateAndFallBack) {
  const std::string so = kSoSjis;
  Put(prog_, "data/map.bin", "m");
  Put(prog_, std::string(kSoUtf8) + "/a.txt", "a");  // converted name on disk
  Put(prog_, so + ".dat", "raw");                    // raw Shift-JIS name on disk
  Put(prog_, "raw/" + so + "x.dat", "rawfold");
  Put(prog_, std::string(kSoUtf8) + "b.dat", "both");  // both forms on disk
  Put(prog_, so + "b.dat", "both");
  Put(prog_, "\x8A\x61.bin", "kanji");  // trail byte 'a' must not fold
  struct Case {
    const char* what;
    std::string gameName;
    std::string expected;  // under the program directory
  } cases[] = {
      {"exact", "data\\map.bin", "data/map.bin"},
      {"forward slash and doubled separators", "data//map.bin", "data/map.bin"},
      {"case folded per component", "DATA\\Map.BIN", "data/map.bin"},
      {"0x5C trail byte stays in the name", so + "\\a.txt", std::string(kSoUtf8) + "/a.txt"},
      {"raw bytes when no converted name", so + ".dat", so + ".dat"},
      {"converted name wins over raw bytes", so + "b.dat", std::string(kSoUtf8) + "b.dat"},
      {"raw bytes case folded", "RAW\\" + so + "X.DAT", "raw/" + so + "x.dat"},
      {"trail byte is not a letter", "\x8A\x41.bin", "\xE6\x99\xA6.bin"},  // U+6666
      {"new file in a folded directory", "Data\\New" + so + ".sav",
       "data/New" + std::string(kSoUtf8) + ".sav"},
      {"missing directory gives the converted name", "Nowhere\\" + so,
       "Nowhere/" + std::string(kSoUtf8)},
  };
  // Components found on disk take the disk's spelling, and the rest keep the case they were given.
  // In the new-file case Data becomes data because that directory exists, while New keeps its
  // capital because no such file does.
  for (const Case& c : cases) {
    EXPECT_EQ(plat::ResolveGamePath(Prog(c.gameName), prog_), prog_ + "/" + c.expected) << c.what;
  }
}

TEST_F(GameFiles, ProgramDirectoryBytesAreUsedAsTheyAre) {
  // Not UTF-8, and a backslash that the host takes as a plain byte.
  const std::string odd = root_ + "/game\x83\x5C\xFF dir";
  Put(odd, "data/map.bin", "odd");
  EXPECT_EQ(plat::ResolveGamePath(Prog("DATA\\MAP.bin"), odd), odd + "/data/map.bin");
  FILE* f = plat::OpenGameFile(Prog("data\\map.bin"), "rb", odd);
  ASSERT_NE(f, nullptr);
  // The zeroed buffer is longer than the three bytes read, so it is still terminated when it is
  // turned into a string.
  char buf[8] = {};
  EXPECT_EQ(fread(buf, 1, sizeof buf, f), 3u);
  fclose(f);
  EXPECT_EQ(std::string(buf), "odd");
}

TEST_F(GameFiles, NamesWithoutPrefixAreRelativeToTheCurrentDirectory) {
  Put(root_, "Data/map.bin", "cwd");
  // The current directory belongs to the whole process. It is put back before the checks, and
  // nothing in between uses ASSERT, which would return early and leave later tests inside a
  // deleted directory.
  const std::string saved = fs::current_path();
  fs::current_path(root_);
  std::string resolved = plat::ResolveGamePath("DATA\\MAP.BIN", prog_);
  std::string content;
  if (FILE* f = plat::OpenGameFile("data\\map.bin", "r", prog_)) {
    char buf[8] = {};
    content.assign(buf, fread(buf, 1, sizeof buf, f));
    fclose(f);
  }
  fs::current_path(saved);
  EXPECT_EQ(resolved, "Data/map.bin");
  EXPECT_EQ(content, "cwd");
}

TEST_F(GameFiles, OpenRefusesWhatIsNotAReadableFile) {
  Put(prog_, "data/map.bin", "m");
  plat::FaultRegistry faults;
  plat::RegisterFileFaults(faults);
  // The number picks which counted call fails: #2 lets the first open succeed, breaks the second
  // and leaves the third alone.
  ASSERT_TRUE(faults.Configure("OpenFile#2", nullptr));
  struct Case {
    const char* what;
    std::string gameName;
    const char* mode;
    bool opens;
  } cases[] = {
      {"first call opens", "data\\map.bin", "rb", true},
      {"injected failure", "data\\map.bin", "rb", false},
      {"third call opens again", "data\\map.bin", "rb", true},
      {"missing", "data\\none.bin", "rb", false},
      {"directory", "data", "rb", false},
      {"write mode", "data\\map.bin", "wb", false},
      {"update mode", "data\\map.bin", "r+b", false},
      {"append mode", "data\\map.bin", "ab", false},
  };
  // All cases share one registry and its call count, so the first three rows depend on their
  // order. A new row belongs after them.
  for (const Case& c : cases) {
    FILE* f = plat::OpenGameFile(Prog(c.gameName), c.mode, prog_, &faults);
    EXPECT_EQ(f != nullptr, c.opens) << c.what;
    if (f) fclose(f);
  }
  // Opening with "wb" would have emptied the file, so the intact content shows that the mode is
  // refused before the host opens anything.
  EXPECT_EQ(Read(prog_ + "/data/map.bin"), "m");
}

TEST(GameFileNames, UnsafeWriteNamesAreRefused) {
  const std::string p(plat::kProgramDirPrefix);
  struct Case {
    std::string name;
    bool safe;
  } cases[] = {
      {"save01.dat", true},
      {"save\\slot1.dat", true},
      {p + "save\\slot1.dat", true},
      {"a\\..\\b.dat", true},
      {"a\\.\\b.dat", true},
      {"\x83\x5C..\\x.dat", true},  // "ソ.." is a name, not a climb
      {"", false},
      {p, false},
      {"\\save.dat", false},
      {"/save.dat", false},
      {"\\\\server\\share\\x.dat", false},
      {"C:\\save.dat", false},
      {"c:save.dat", false},
      {"..\\x.dat", false},
      {"../x.dat", false},
      {"a\\..\\..\\x.dat", false},
      {p + "..\\x.dat", false},
      {"save\\", false},
      {"save\\..", false},
      {".", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::IsSafeWriteName(c.name), c.safe) << c.name;
  }
}

TEST_F(GameFiles, WriteReplacesWholeAndLeavesNoTemporary) {
  Put(prog_, "save/slot.dat", "old contents");
  const std::string data = "new";
  // The name differs in case from the file on disk. Finding just slot.dat afterwards shows that
  // the existing file was replaced, with neither a second spelling nor a temporary left beside it.
  ASSERT_TRUE(plat::WriteGameFileWhole(Prog("SAVE\\Slot.DAT"), data.data(), data.size(), prog_));
  EXPECT_EQ(Read(prog_ + "/save/slot.dat"), "new");
  EXPECT_EQ(Entries(prog_ + "/save"), std::set<std::string>{"slot.dat"});

  const std::string name = std::string("save\\") + kSoSjis + ".dat";
  // A size of zero is a valid write and still creates the file. The new name lands on disk in its
  // UTF-8 form.
  ASSERT_TRUE(plat::WriteGameFileWhole(Prog(name), "", 0, prog_));
  EXPECT_EQ(Entries(prog_ + "/save"),
            (std::set<std::string>{"slot.dat", std::string(kSoUtf8) + ".dat"}));
}

TEST_F(GameFiles, FailedWriteLeavesTheOldFile) {
  Put(prog_, "save/slot.dat", "old");
  // An existing directory with the target's name, so the second case cannot put a file in its
  // place.
  fs::create_directory(prog_ + "/save/taken");
  plat::FaultRegistry faults;
  plat::RegisterFileFaults(faults);
  // This affects just the first write below; the remaining rows must fail because of their own
  // names.
  ASSERT_TRUE(faults.Configure("WriteFile#1", nullptr));
  struct Case {
    const char* what;
    std::string gameName;
  } cases[] = {
      {"injected write failure", "save\\slot.dat"},
      {"target is a directory", "save\\taken"},
      {"directory missing", "nowhere\\slot.dat"},
      {"climbs out", "..\\slot.dat"},
      {"absolute", "\\slot.dat"},
  };
  const std::string data = "new";
  for (const Case& c : cases) {
    EXPECT_FALSE(
        plat::WriteGameFileWhole(Prog(c.gameName), data.data(), data.size(), prog_, &faults))
        << c.what;
    EXPECT_EQ(Read(prog_ + "/save/slot.dat"), "old") << c.what;
    // Checked after every case, so a leftover temporary is blamed on the call that made it.
    EXPECT_EQ(Entries(prog_ + "/save"), (std::set<std::string>{"slot.dat", "taken"})) << c.what;
  }
  EXPECT_TRUE(fs::is_empty(prog_ + "/save/taken"));
  // The missing directory must not be created on the way to failing, and the climbing name must
  // leave nothing next to prog.
  EXPECT_EQ(Entries(prog_), std::set<std::string>{"save"});
  EXPECT_EQ(Entries(root_), std::set<std::string>{"prog"});
}

}  // namespace

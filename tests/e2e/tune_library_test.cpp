// Whole runs with the outside tune library beside the program: a fake that logs every call it
// receives, a build of it lacking one entry point, and no library at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace {

namespace fs = std::filesystem;

constexpr char kCaption[] = "Tessaline v2.6.6";

enum class Library { Full, MissingEntryPoint, None };

// A game of one empty scene, with the chosen library copied into its program folder.
void WriteGame(const kit::GameDir& dir, Library library) {
  kit::SceneList list;
  list.add(1, kit::kKindEventFile, "scene1.evt");
  dir.writeSceneList(list);
  dir.writeEventFile("scene1.evt", kit::EventFile{});
  // Leaves before the copy, so the program folder holds no library at all.
  if (library == Library::None) return;
  const fs::path built = library == Library::Full ? TSL_FAKE_TUNE_FULL : TSL_FAKE_TUNE_MISSING;
  // Either build gets the same file name, so the host cannot tell them apart before it looks up
  // the entry points. copy_file throws if the target exists, so call this once per game folder.
  fs::copy_file(built, dir.path() / "libpxtone.so");
}

// Used both for the variable handed to the fake and for reading back, so the two cannot drift
// apart. The fake appends to its log, so each run needs a fresh GameDir to keep its calls
// separate.
fs::path LogPath(const kit::GameDir& dir) {
  return dir.runPath() / "tune_calls.txt";
}

kit::RunResult RunWithLog(const kit::GameDir& dir, std::vector<std::string> input = {}) {
  return kit::RunHost(dir, {.frames = 6,
                            .input = std::move(input),
                            .environment = {"TSL_FAKE_TUNE_LOG=" + LogPath(dir).string()}});
}

// An absent log and an empty one both give an empty list. A test that must know whether the fake
// was called at all checks for the file itself.
std::vector<std::string> LoggedCalls(const kit::GameDir& dir) {
  std::vector<std::string> lines;
  const auto bytes = kit::ReadFileBytes(LogPath(dir));
  if (!bytes) return lines;
  std::string line;
  for (uint8_t b : *bytes) {
    if (b == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += static_cast<char>(b);
    }
  }
  // Keeps a last line that has no newline, so a cut-off entry still shows up in the comparison.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(TuneLibrary, BoundLibraryIsReadiedAtStartAndReleasedAtTheEnd) {
  struct Case {
    const char* what;
    std::vector<std::string> input;
    const char* reason;
  };
  const Case cases[] = {
      {"the frame limit", {}, "frames"},
      {"Esc after the scene loaded", {"2 key down 1"}, "esc"},
  };
  for (const Case& c : cases) {
    kit::GameDir dir;
    WriteGame(dir, Library::Full);
    const kit::RunResult r = RunWithLog(dir, c.input);
    ASSERT_TRUE(r.ok()) << c.what << "\n" << r.describe();
    // Fatal on failure, because the report is dereferenced on the next line.
    ASSERT_TRUE(r.report.has_value()) << c.what;
    EXPECT_EQ(r.report->string("reason").value_or(""), c.reason) << c.what;
    EXPECT_TRUE(r.messages.empty()) << c.what << ": " << r.messages.front();

    const std::vector<std::string> calls = LoggedCalls(dir);
    // One ready call plus the three closing calls make four, the least for which front(), the tail
    // and the middle range below are valid and do not overlap. With exactly four the middle is
    // empty.
    ASSERT_GE(calls.size(), 4u) << c.what << "\n" << Joined(calls);
    // The main window, two channels at 22050 Hz in 16 bits, a 0.1 s buffer as a float,
    // DirectSound on, no callback.
    EXPECT_EQ(calls.front(), "pxtone_Ready ptr 2 22050 16 0.100000001 1 0") << c.what;
    // The order matters: the tune is stopped, then released, and the library itself goes last.
    const std::vector<std::string> tail(calls.end() - 3, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"pxtone_Tune_Stop", "pxtone_Tune_Release",
                                              "pxtone_Release"}))
        << c.what << "\n"
        << Joined(calls);
    // In between only scene teardowns: a stop followed by a release of the tune.
    const std::vector<std::string> middle(calls.begin() + 1, calls.end() - 3);
    // An odd count would make middle[i + 1] read past the end in the last round, so this has to
    // stop the test.
    ASSERT_EQ(middle.size() % 2, 0u) << c.what << "\n" << Joined(calls);
    for (size_t i = 0; i < middle.size(); i += 2) {
      EXPECT_EQ(middle[i], "pxtone_Tune_Stop") << c.what << "\n" << Joined(calls);
      EXPECT_EQ(middle[i + 1], "pxtone_Tune_Release") << c.what << "\n" << Joined(calls);
    }
  }
}

TEST(TuneLibrary, MissingEntryPointWarnsOnceAndLeavesTheLibraryUnused) {
  kit::GameDir dir;
  WriteGame(dir, Library::MissingEntryPoint);
  const kit::RunResult r = RunWithLog(dir);
  ASSERT_TRUE(r.ok()) << r.describe();
  EXPECT_EQ(r.exitStatus, 3);
  EXPECT_EQ(r.report->string("reason").value_or(""), "frames");
  const std::vector<kit::MessageLine> m = r.parsedMessages();
  // Exactly one message: the failed binding is reported once, and the run still goes on to its
  // frame limit with status 3.
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].icon, "warning");
  EXPECT_EQ(m[0].caption, kCaption);
  EXPECT_EQ(m[0].text, "pxtone.dllを正常に読み込めませんでした。");
  // The fake creates its log on the first call, so no file means that not even the entry points it
  // does have were called.
  EXPECT_FALSE(fs::exists(LogPath(dir))) << Joined(LoggedCalls(dir));
}

TEST(TuneLibrary, AbsentLibraryIsSilent) {
  kit::GameDir dir;
  WriteGame(dir, Library::None);
  const kit::RunResult r = RunWithLog(dir);
  ASSERT_TRUE(r.ok()) << r.describe();
  EXPECT_EQ(r.exitStatus, 3);
  EXPECT_EQ(r.report->string("reason").value_or(""), "frames");
  EXPECT_EQ(r.report->integer("frames").value_or(-1), 6);
  EXPECT_TRUE(r.messages.empty()) << r.messages.front();
}

}  // namespace

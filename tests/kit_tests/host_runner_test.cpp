/*
 * Runs real child processes through RunHost and checks what comes back. The fixture keeps a shell
 * script and its prepared outputs in one folder and uses a second folder as the game, so a result
 * can reach the game's run folder only if RunHost passed the right option and path. The script
 * also writes its working folder and arguments to files, which the tests read afterwards. The
 * remaining tests cover message line parsing and the life of a GameDir.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "kit/event_file.h"
#include "kit/game_dir.h"
#include "kit/host_runner.h"
#include "kit/png_file.h"

namespace {

// Stands in for the test host: records how it was started, writes the outputs it was asked for
// from files prepared beside it, then exits with status 3 as a --frames run does.
constexpr const char* kFakeHost = R"(#!/bin/sh
tool=$(dirname "$0")
pwd > cwd.txt
: > args.txt
for a in "$@"; do printf '%s\n' "$a" >> args.txt; done
while [ $# -gt 0 ]; do
  case "$1" in
    --report) cp "$tool/report.json" "$2"; shift ;;
    --messages) cp "$tool/messages.txt" "$2"; shift ;;
    --dump-last) cp "$tool/frame2.png" "$2"; shift ;;
    --dump-frames) cp "$tool/frame1.png" "$2/frame-000001.png"
                   cp "$tool/frame2.png" "$2/frame-000002.png"; shift ;;
    --dump-events) cp "$tool/events.bin" "${2%@*}"; shift ;;
    --) break ;;
  esac
  shift
done
echo "host says hello" >&2
exit 3
)";

// An absent file turns into a visible marker, so it cannot be mistaken for an empty one in a
// comparison.
std::string Text(const std::optional<kit::Bytes>& b) {
  return b ? std::string(b->begin(), b->end()) : std::string("<missing>");
}

class KitHostRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    // The end pointer is the start plus the length up to the terminating NUL, which is not
    // written.
    tool_.write("fake-host", kit::Bytes(kFakeHost, kFakeHost + std::string(kFakeHost).size()));
    // The script is started as a program, so it needs the execute bit. A failed ASSERT in SetUp
    // keeps the test body from running.
    ASSERT_EQ(chmod(tool_.file("fake-host").c_str(), 0755), 0);
    const std::string report =
        "{\"reason\": \"frames\", \"frames\": 3, \"title\": \"caf\\u00e9\", \"restart\": null}";
    tool_.write("report.json", kit::Bytes(report.begin(), report.end()));
    // The tabs and line ends between fields are real characters, while the escapes inside the text
    // reach the file as a backslash and a letter, for the parser to undo.
    const std::string log =
        "warning\tTessaline v2.6.6\tone\\ntwo\\\\\\x82\n"
        "info\tcap\ttab\\there\n";
    tool_.write("messages.txt", kit::Bytes(log.begin(), log.end()));
    tool_.write("frame1.png", kit::PngRgb(kit::RgbImage::Filled(4, 2, {1, 2, 3})));
    tool_.write("frame2.png", kit::PngRgb(kit::RgbImage::Filled(4, 2, {250, 0, 7})));
    kit::EventFile f;
    f.events = {kit::Character().set("cXpos", 12), kit::Event()};
    // Two events with a count of 1 have the shape ParseEventImage accepts, N + 1 records.
    f.header.count = 1;
    tool_.write("events.bin", f.unpacked());
  }

  kit::RunOptions Options() const {
    kit::RunOptions o;
    o.program = tool_.file("fake-host").string();
    return o;
  }

  // tool_ holds the fake host and the outputs it copies; game_ is the folder it is run in.
  kit::GameDir tool_;
  kit::GameDir game_;
};

TEST_F(KitHostRunner, StartsTheHostInTheGameFolderAndReadsBackItsOutputs) {
  kit::RunOptions o = Options();
  o.frames = 3;
  o.harness = {"--answer", "yes"};
  // The double space checks that splitting the text yields no empty argument.
  o.engineOptions = "-wm window  -fps 30";
  o.dumpLast = true;
  o.dumpFrames = true;
  o.dumpEvents = true;
  o.dumpEventsFrame = 2;
  const kit::RunResult r = kit::RunHost(game_, o);
  ASSERT_TRUE(r.ok()) << r.describe();
  // Status 3 does not count as a failure, as ok() above shows.
  EXPECT_EQ(r.exitStatus, 3);
  EXPECT_EQ(r.stderrText, "host says hello\n");

  // The script writes cwd.txt by a relative name, so finding it in the game's files already shows
  // where it ran.
  EXPECT_EQ(Text(r.file("cwd.txt")), game_.path().string() + "\n");
  const std::string args = Text(game_.read("args.txt"));
  const std::string run = game_.runPath().string();
  // args.txt has one argument per line, so a match on two lines proves that the value directly
  // follows its option. The plain literals are wrapped in std::string because all elements of the
  // braced list must have one type.
  for (const std::string& expected :
       {"--program-dir\n" + game_.path().string() + "\n", "--report\n" + run + "/report.json\n",
        "--messages\n" + run + "/messages.txt\n", std::string("--frames\n3\n"),
        "--dump-events\n" + run + "/events.bin@2\n", std::string("--answer\nyes\n"),
        std::string("--\n-wm\nwindow\n-fps\n30\n")})
    EXPECT_NE(args.find(expected), std::string::npos) << expected << "in\n" << args;
  // Everything after "--" belongs to the engine, so harness options must come before it. The loop
  // above would accept this text anywhere; this check ties it to the end.
  const std::string tail = "--\n-wm\nwindow\n-fps\n30\n";
  EXPECT_TRUE(args.size() >= tail.size() && args.substr(args.size() - tail.size()) == tail)
      << "the option text comes last:\n"
      << args;

  ASSERT_TRUE(r.report.has_value());
  EXPECT_EQ(r.report->string("reason"), "frames");
  EXPECT_EQ(r.report->string("title"), "caf\xC3\xA9");
  EXPECT_TRUE(r.report->isNull("restart"));

  ASSERT_EQ(r.messages.size(), 2u);
  const auto parsed = r.parsedMessages();
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0].icon, "warning");
  EXPECT_EQ(parsed[0].caption, "Tessaline v2.6.6");
  // The file holds \n, then \\, then \x82: a line feed, one backslash and the raw byte 0x82, which
  // is not converted to UTF-8.
  EXPECT_EQ(parsed[0].text, "one\ntwo\\\x82");
  EXPECT_EQ(parsed[1].text, "tab\there");

  ASSERT_TRUE(r.lastFrame.has_value());
  EXPECT_EQ(r.lastFrame->at(3, 1), (kit::Rgb{250, 0, 7}));
  ASSERT_EQ(r.frames.size(), 2u);
  // The two frames differ in colour, so this also checks that they are returned in the order of
  // their numbers.
  EXPECT_EQ(r.frames[0].at(0, 0), (kit::Rgb{1, 2, 3}));
  EXPECT_EQ(r.frames[1].width, 4);

  auto image = kit::ParseEventImage(r.events);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->events[0].get("cXpos"), 12.0);
  // No audio was asked for, so the result holds none.
  EXPECT_TRUE(r.audio.empty());
}

TEST_F(KitHostRunner, ClearsTheOutputsOfAnEarlierRun) {
  kit::RunOptions o = Options();
  o.dumpLast = true;
  ASSERT_TRUE(kit::RunHost(game_, o).lastFrame.has_value());
  // The script writes the last frame only when told to, so a frame in the second result could only
  // be left over from the first run.
  o.dumpLast = false;
  const kit::RunResult r = kit::RunHost(game_, o);
  EXPECT_FALSE(r.lastFrame.has_value());
  EXPECT_TRUE(r.events.empty());
  // With no frame count set, the option is left out altogether.
  EXPECT_EQ(Text(game_.read("args.txt")).find("--frames"), std::string::npos);
}

TEST_F(KitHostRunner, KillsAHostThatOutlivesItsLimitAndReportsIt) {
  // exec replaces the shell with sleep, so killing the started process ends the sleep too and
  // leaves no child holding its output open.
  const std::string hang = "#!/bin/sh\nexec sleep 30\n";
  tool_.write("hang", kit::Bytes(hang.begin(), hang.end()));
  ASSERT_EQ(chmod(tool_.file("hang").c_str(), 0755), 0);
  kit::RunOptions o;
  o.program = tool_.file("hang").string();
  o.limit = std::chrono::milliseconds(20);
  const kit::RunResult r = kit::RunHost(game_, o);
  EXPECT_TRUE(r.started);
  EXPECT_TRUE(r.killed);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.failure.find("killed"), std::string::npos) << r.failure;
  // The process was ended from outside and has no exit status of its own, hence -1.
  EXPECT_EQ(r.exitStatus, -1);
  EXPECT_FALSE(r.report.has_value());
}

TEST_F(KitHostRunner, AProgramThatCannotStartIsAFailure) {
  kit::RunOptions o;
  o.program = (game_.path() / "no-such-host").string();
  const kit::RunResult r = kit::RunHost(game_, o);
  // started tells this case from the one above, where the program ran and was then killed.
  EXPECT_FALSE(r.started);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.failure.find("cannot start"), std::string::npos) << r.failure;
}

TEST(KitMessageLine, NeedsThreeFields) {
  EXPECT_FALSE(kit::ParseMessageLine("warning\tonly two").has_value());
  // A fourth field is refused too, so a tab inside a text has to be escaped.
  EXPECT_FALSE(kit::ParseMessageLine("a\tb\tc\td").has_value());
  // An empty caption still counts as a field. \x41 is 'A', but ZZ is not hexadecimal and \q is no
  // known escape, so both are kept.
  auto m = kit::ParseMessageLine("question\t\t\\x41\\xZZ\\q");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->caption, "");
  EXPECT_EQ(m->text, "A\\xZZ\\q") << "unknown escapes stay as written";
}

TEST(KitGameDir, WritesInsideItselfAndIsRemovedAtTheEnd) {
  std::filesystem::path root;
  {
    // The inner block ends the life of dir, so that the folder's removal can be checked after it.
    kit::GameDir dir;
    // The parent is remembered, because the whole tree has to go and not just the game folder.
    root = dir.path().parent_path();
    dir.write("sub/a.bin", kit::Bytes{1, 2});
    EXPECT_EQ(dir.read("sub/a.bin"), (kit::Bytes{1, 2}));
    EXPECT_TRUE(dir.exists("sub/a.bin"));
    EXPECT_FALSE(dir.exists("b.bin"));
    EXPECT_THROW(dir.write("../escape", kit::Bytes{}), std::invalid_argument);
    // Starts inside but climbs one level too far. The path in the last write also has "..", yet
    // ends up inside and is accepted.
    EXPECT_THROW(dir.write("sub/../../escape", kit::Bytes{}), std::invalid_argument);
    EXPECT_THROW(dir.write("/tmp/abs", kit::Bytes{}), std::invalid_argument);
    EXPECT_NO_THROW(dir.write("sub/../c.bin", kit::Bytes{3}));
  }
  // Setting this variable keeps the folders for inspection, so their removal is not checked then.
  if (!std::getenv("TSL_KEEP_FIXTURES")) {
    EXPECT_FALSE(std::filesystem::exists(root));
  }
}

}  // namespace

// Scene files that cannot be opened: each shows its own warning and ends the program. Maps and
// event data load together in list order, text files later, one record per loader pass; so the
// order of the records decides which warnings a player sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"

namespace {

constexpr char kCaption[] = "Tessaline v2.6.6";
constexpr char kEventFileMessage[] =
    "イベントデータファイルが開けませんでした。\nアプリケーションを終了します。";
constexpr char kMapMessage[] = "マップファイルが開けませんでした。\nアプリケーションを終了します。";
constexpr char kTextMessage[] =
    "テキストファイルが開けませんでした。\nアプリケーションを終了します。";
constexpr char kSceneMessage[] =
    "シーン:#1 のイベントファイルの呼び出しに失敗しました。\nアプリケーションを終了します。";

// Scene 1's records in list order; a name starting with "missing" names no file.
struct Record {
  int32_t kind;
  const char* name;
};

void WriteGame(const kit::GameDir& dir, const std::vector<Record>& records) {
  kit::SceneList list;
  for (const Record& r : records) list.add(1, r.kind, r.name);
  dir.writeSceneList(list);
  dir.writeEventFile("scene1.evt", kit::EventFile{.events = {kit::Character()}});
  dir.writeMap("scene1.map", kit::MapFile::Filled(2, 2, 0));
  dir.writeText("scene1.txt", "A%%B%%");
}

TEST(RuntimeFileFailures, EachMissingFileShowsItsWarningInLoadOrder) {
  const Record event{kit::kKindEventFile, "scene1.evt"};
  const Record map{kit::kKindMap, "scene1.map"};
  const Record text{kit::kKindText, "scene1.txt"};
  const Record noEvent{kit::kKindEventFile, "missing.evt"};
  const Record noMap{kit::kKindMap, "missing.map"};
  const Record noText{kit::kKindText, "missing.txt"};
  struct Case {
    const char* what;
    std::vector<Record> records;
    std::vector<const char*> messages;
  };
  const Case cases[] = {
      {"every file present", {map, event, text}, {}},
      // Without event data the scene itself failed to load.
      {"missing event file", {noEvent, map, text}, {kEventFileMessage, kSceneMessage}},
      {"missing map after the event file", {event, noMap, text}, {kMapMessage}},
      // The map's failure is already pending when the event data is checked.
      {"missing map before the event file", {noMap, event, text}, {kMapMessage, kSceneMessage}},
      {"missing text file", {map, event, noText}, {kTextMessage}},
      {"missing map and text file", {event, noMap, noText}, {kMapMessage, kTextMessage}},
      // The load stops after the map and event pass, before the text record's pass.
      {"missing event file, map and text file",
       {noEvent, noMap, noText},
       {kEventFileMessage, kMapMessage, kSceneMessage}},
  };
  for (const Case& c : cases) {
    kit::GameDir dir;
    WriteGame(dir, c.records);
    const kit::RunResult r = kit::RunHost(dir, {.frames = 3});
    ASSERT_TRUE(r.ok()) << c.what << "\n" << r.describe();
    const std::vector<kit::MessageLine> m = r.parsedMessages();
    ASSERT_EQ(m.size(), c.messages.size()) << c.what << "\n" << r.describe();
    for (size_t i = 0; i < m.size(); ++i) {
      EXPECT_EQ(m[i].icon, "warning") << c.what << ", box " << i;
      EXPECT_EQ(m[i].caption, kCaption) << c.what << ", box " << i;
      EXPECT_EQ(m[i].text, c.messages[i]) << c.what << ", box " << i;
    }
    const std::string reason = r.report ? r.report->string("reason").value_or("") : "";
    if (c.messages.empty()) {
      EXPECT_EQ(reason, "frames") << c.what;
      continue;
    }
    EXPECT_EQ(r.exitStatus, 0) << c.what;
    EXPECT_EQ(reason, "fatal-data") << c.what;
    EXPECT_EQ(r.report->integer("frames").value_or(-1), 0) << c.what << ": no game frame runs";
  }
}

}  // namespace

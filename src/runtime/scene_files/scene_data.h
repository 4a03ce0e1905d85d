// What the scene data files become: the scene list (start-up to shutdown) and the per-scene
// objects (a scene's load to its teardown), with the locals kept across a scene change.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/event_record.h"
#include "runtime/scene_files/event_file.h"
#include "runtime/scene_files/event_keep.h"
#include "runtime/scene_files/event_points.h"
#include "runtime/scene_files/map_file.h"
#include "runtime/scene_files/scene_list.h"
#include "runtime/scene_files/text_file.h"

namespace tsl {

struct SceneData {
  std::vector<SceneRecord> sceneList;  // records 0 to N; empty: no scene list

  std::vector<EventRecord> events;  // N + 1 records, the spare one last; empty: no event array
  EventFileHeader header{};
  EventFileTrailer trailer{};
  std::vector<ParticlePool> pools;  // by event index, N + 1 entries while pools exist
  std::vector<MapObject> maps;      // one per map record of the scene, in list order
  TextTable text;
  std::vector<int32_t> saveNameRecords;     // scene list indexes of the records of kind 800
  std::vector<int32_t> messageListRecords;  // and of kind 900

  EventKeep keep;

  // N: the events of the scene, the spare record not counted.
  int64_t EventCount() const {
    return events.empty() ? 0 : static_cast<int64_t>(events.size()) - 1;
  }
};

}  // namespace tsl

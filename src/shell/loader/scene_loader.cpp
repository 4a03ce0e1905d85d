// The scene loader's steps. A scene change is spread over loader passes so the window keeps
// handling messages: counting, maps and event data, image needs, then one record per pass.
#include "shell/loader/scene_loader.h"

#include <string>

#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"
#include "draw2d/text/sys_text.h"
#include "engine.h"
#include "runtime/event_step_links.h"
#include "runtime/scene_files/event_file.h"
#include "runtime/scene_files/event_keep.h"
#include "runtime/scene_files/event_points.h"
#include "runtime/scene_files/include_events.h"
#include "runtime/scene_files/map_file.h"
#include "runtime/scene_files/scene_list.h"
#include "runtime/scene_files/text_file.h"
#include "shell/loader/image_needs.h"

namespace tsl {
namespace {

bool InScene(Engine& e, const SceneRecord& r) {
  return r.scene == e.shell.currentScene;
}

void ProgressLine(Engine& e, std::string_view text) {
  DrawSysText(e, 4, e.shell.screenHeight - 13, text);
}

// Step 2: 0 when the scene has no event data file.
bool CountAndAllocate(Engine& e) {
  // The step counter still reads 2 when this returns false, so a repeated call counts again
  // without a second release.
  LoaderState& l = e.shell.loader;
  int32_t images = 0;
  int32_t total = 0;
  bool eventFile = false;
  for (const SceneRecord& r : e.runtime.scene.sceneList) {
    if (!InScene(e, r)) continue;
    ++total;
    if (r.kind == kResourceImage || r.kind == kResourceEffectImage) ++images;
    if (r.kind == kResourceEventFile) eventFile = true;
  }
  if (!eventFile) return false;
  // The total includes maps and event data, because LoadOneRecord counts those records as done
  // too; leaving them out would end the load before the last records.
  l.progress.total = total;
  l.sceneImages = images;
  if (images > 0) {
    // Each image has two object slots: LoadImage puts the display object at k and the software
    // object at n + k, k being the image's rank within the scene.
    l.imageSlots.assign(static_cast<size_t>(images) * 2, 0);
    l.textures.assign(static_cast<size_t>(images) * 2, TextureEntry{});
    l.imageNeeds.assign(static_cast<size_t>(images), 0);
  }
  return true;
}

// Step 3: maps and event data, in list order. -1 when the event data failed.
int LoadMapsAndEvents(Engine& e) {
  SceneData& d = e.runtime.scene;
  int result = 0;
  for (const SceneRecord& r : d.sceneList) {
    if (!InScene(e, r)) continue;
    if (r.kind == kResourceMap) {
      d.maps.push_back(LoadMapFile(e, RecordName(r)));
    } else if (r.kind == kResourceEventFile) {
      LoadEventFile(e, RecordName(r));
      ResolveIncludeEvents(e);
      // The quit flag is the only sign of failure checked here. The loop still goes on to the
      // remaining records, and a result of -1 is never set back to 0.
      if (e.shell.quitFlag == 0) {
        AllocEventPoints(e);
      } else {
        result = -1;
        e.shell.loader.imageNeeds.clear();
      }
    }
  }
  return result;
}

// Loads the forms of one image that its need flags ask for: texture, display object and software
// object. An image without flags loads nothing, but its texture entry still gets the record index.
void LoadImage(Engine& e, const SceneRecord& r, int32_t index) {
  LoaderState& l = e.shell.loader;
  const int32_t n = l.ImageTableSize();
  // The rank advances for each image record, before the range check, so it follows list order just
  // as the counting pass did.
  const int32_t k = l.progress.imageCount++;
  if (k < 0 || k >= n) return;
  const uint32_t f =
      static_cast<size_t>(k) < l.imageNeeds.size() ? l.imageNeeds[static_cast<size_t>(k)] : 0;
  const std::string_view name = RecordName(r);
  const bool drawing3D = Drawing3D(e);
  TextureEntry& tex = l.textures[static_cast<size_t>(k)];
  int32_t& display = l.imageSlots[static_cast<size_t>(k)];
  int32_t& software = l.imageSlots[static_cast<size_t>(n + k)];
  if (r.kind == kResourceImage) {
    // This kind becomes a texture only in full 3D mode. Its alpha flag stays 0, so
    // ApplyTransparentColour later derives the alpha from the key colour.
    if (e.shell.settings.full3DMode == 1 && (f & kNeedTexture) != 0 && drawing3D) {
      int hasAlpha = 0;
      tex.object = vnDraw::LoadTexture(e, name, &hasAlpha);
      tex.keepAlpha = 0;
    }
    if ((f & kNeedDisplay) != 0) display = vnDraw::LoadObject(e, name, 2);
  } else {
    if ((f & kNeedTexture) != 0 && drawing3D) {
      int hasAlpha = 0;
      tex.object = vnDraw::LoadTexture(e, name, &hasAlpha);
      // A nonzero value makes ApplyTransparentColour leave this texture alone. That takes both the
      // need flag and alpha reported by the load.
      tex.keepAlpha = (f & kNeedOwnAlpha) != 0 ? hasAlpha : 0;
    }
    if ((f & kNeedDisplay) != 0) display = vnDraw::LoadObject(e, name, 1);
  }
  if ((f & kNeedSoftware) != 0) software = vnDraw::LoadObject(e, name, 1);
  tex.record = index;
}

// Step 5: the next record of the scene.
void LoadOneRecord(Engine& e) {
  LoaderState& l = e.shell.loader;
  LoadProgress& p = l.progress;
  SceneData& d = e.runtime.scene;
  const int32_t count = static_cast<int32_t>(d.sceneList.size());
  // A negative position counts as the end of the list, so the load moves on to step 6.
  int32_t index = p.nextRecord < 0 ? count : p.nextRecord;
  while (index < count && !InScene(e, d.sceneList[static_cast<size_t>(index)])) ++index;
  if (index >= count) {
    // Every record of the scene was handled (the counts agree by construction).
    p.step = 6;
    return;
  }
  // Stored before the load, so the next pass resumes behind this record. Records of other scenes
  // are skipped within a pass and use up none of their own.
  p.nextRecord = index + 1;
  // The line shows the count before this record is added, so the last of 12 records reads [11/12].
  if (e.shell.sLoadIf != 0) {
    ProgressLine(e,
                 "NowLoading...[" + std::to_string(p.done) + "/" + std::to_string(p.total) + "]");
  }
  const SceneRecord& r = d.sceneList[static_cast<size_t>(index)];
  switch (r.kind) {
    case kResourceImage:
    case kResourceEffectImage:
      LoadImage(e, r, index);
      break;
    case kResourceSound:
      ++l.soundRecords;
      break;
    case kResourceAudio:
      ++l.audioRecords;
      break;
    case kResourceText:
      LoadTextFile(e, RecordName(r));
      break;
    case kResourceSaveName:
      d.saveNameRecords.push_back(index);
      break;
    case kResourceMessageList:
      d.messageListRecords.push_back(index);
      break;
    default:
      break;  // maps and event data are loaded already
  }
  // Maps and event data use up a pass here as well, although step 3 loaded them. The last record
  // sets step 6 at once, so the next call finishes.
  ++p.done;
  if (p.done == p.total) p.step = 6;
}

// Drops the need flags, which only the image passes read, and sets the step back to 0 so that the
// next call begins a new scene change.
int Finish(Engine& e) {
  LoaderState& l = e.shell.loader;
  l.imageNeeds.clear();
  l.imageNeeds.shrink_to_fit();
  if (e.shell.sLoadIf != 0) {
    ProgressLine(e, "Initialize...         ");
    vnDraw::Present(e);
  }
  l.progress.step = 0;
  return 1;
}

}  // namespace

// Runs the step held in the progress record and sets the one to follow. Steps 0 to 2 share one
// call; after that each call does one piece of work and returns.
int LoadSceneStep(Engine& e) {
  LoaderState& l = e.shell.loader;
  LoadProgress& p = l.progress;
  switch (p.step) {
    case 0:
      // This must come before ReleaseScene, which empties the event list.
      KeepEventLocals(e);
      [[fallthrough]];
    case 1:
      ReleaseScene(e);
      // The reset has to follow the release, which finds the objects to free through the old
      // tables. The reference p stays valid, since the assignment replaces the contents in place.
      l = LoaderState{};
      [[fallthrough]];
    case 2:
      p.step = 2;
      if (!CountAndAllocate(e)) return -1;
      p.step = 3;
      return 0;
    case 3:
      p.step = 4;
      return LoadMapsAndEvents(e);
    case 4:
      // The needs are worked out after the event data is loaded and before the first LoadImage
      // reads them. The same pass then handles the first record.
      ComputeImageNeeds(e);
      p.step = 5;
      LoadOneRecord(e);
      return 0;
    case 5:
      LoadOneRecord(e);
      return 0;
    // Step 6 lands here, as does any value outside 0 to 5.
    default:
      return Finish(e);
  }
}

}  // namespace tsl

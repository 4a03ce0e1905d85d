// Scene teardown. It also runs on a half-built scene (the window closed during a load) and a
// second time at shutdown, so every table is emptied as it is released.
#include <algorithm>

#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"
#include "engine.h"
#include "runtime/event_step_links.h"
#include "runtime/scene_files/event_points.h"
#include "shell/loader/event_flats_standin.h"
#include "shell/loader/scene_loader.h"

namespace tsl {
namespace {

void ReleaseImages(Engine& e) {
  LoaderState& l = e.shell.loader;
  // 0 is "none" here but a valid internal object, so empty entries are never released.
  for (const TextureEntry& t : l.textures) {
    if (t.object != 0) vnDraw::ReleaseObject(e, t.object);
  }
  l.textures.clear();
  l.textures.shrink_to_fit();
  for (const int32_t object : l.imageSlots) {
    if (object != 0) vnDraw::ReleaseObject(e, object);
  }
  l.imageSlots.clear();
  l.imageSlots.shrink_to_fit();
  l.imageNeeds.clear();
  l.imageNeeds.shrink_to_fit();
  l.sceneImages = 0;
}

void ReleaseEvents(SceneData& d) {
  d.events.clear();
  d.events.shrink_to_fit();
  // A later scene whose event file fails must not walk this scene's count.
  d.header = {};
  d.trailer = {};
}

void StopTune(Engine& e) {
  const TuneLibrary& t = e.shell.tunes;
  if (!t.bound) return;
  if (t.fn.pxtone_Tune_Stop != nullptr) t.fn.pxtone_Tune_Stop();
  if (t.fn.pxtone_Tune_Release != nullptr) t.fn.pxtone_Tune_Release();
}

// The game keys and the pads' x and y axes and logical buttons read released until the input
// layer reports them again; button assignments and physical buttons stay.
void ReleaseGameInput(InputState& in) {
  std::fill(std::begin(in.gameKeys), std::end(in.gameKeys), 0);
  for (PadRecord& p : in.padTable.pads) {
    p.axes[0] = 0;
    p.axes[1] = 0;
    std::fill(std::begin(p.logical), std::end(p.logical), 0);
  }
}

}  // namespace

void ReleaseScene(Engine& e) {
  SceneData& d = e.runtime.scene;
  ReleaseEventFlats(e);
  ReleaseImages(e);
  // Sound and audio records were only counted: nothing was made for them.
  e.shell.loader.soundRecords = 0;
  e.shell.loader.audioRecords = 0;
  d.maps.clear();
  d.maps.shrink_to_fit();
  FreeEventPoints(e);
  ReleaseEvents(d);
  d.text = TextTable{};
  d.saveNameRecords.clear();
  d.messageListRecords.clear();
  StopTune(e);
  e.shell.input.rememberedInput = 0;
  ReleaseGameInput(e.shell.input);
  e.runtime.random.Seed(static_cast<uint32_t>(e.runtime.randomSeed));
  HalfFrameToggle(e) = 1;
}

}  // namespace tsl

// State of the scene loader: where a scene change stands, and the per-scene image tables that
// the drawing, the 3D drawing and the animation commands read.
#pragma once

#include <cstdint>
#include <vector>

namespace tsl {

struct LoadProgress {
  int32_t step = 0;        // 0 to 6
  int32_t nextRecord = 0;  // scene list index where the one-record step resumes
  int32_t total = 0;       // records of the scene, whatever their kind
  int32_t done = 0;        // records handled by the one-record step
  int32_t imageCount = 0;  // image records handled so far (n)
};

struct TextureEntry {
  int32_t object = 0;     // draw object of the texture; 0 none
  int32_t keepAlpha = 0;  // the texture keeps its own alpha (no colour-key alpha)
  int32_t record = 0;     // scene list index of the image's record
};

// Which copies of a scene image the scene's draw kinds need.
enum ImageNeed : uint32_t {
  kNeedDisplay = 1,   // display copy
  kNeedSoftware = 2,  // system-memory copy
  kNeedTexture = 4,
  kNeedOwnAlpha = 8,  // the texture keeps its own alpha
};

struct LoaderState {
  LoadProgress progress;
  int32_t sceneImages = 0;  // image records of the scene (kinds 100 and 110) counted before loading
  // SceneImageSlots: [k] the display copy of image k, [n + k] its system-memory copy; 0 none.
  std::vector<int32_t> imageSlots;
  // 2n entries; n to 2n - 1 stay empty.
  std::vector<TextureEntry> textures;
  std::vector<uint32_t> imageNeeds;  // ImageNeedFlags, n entries while the images load
  // Until the sound subsystem lands, sound and audio records are counted and skipped.
  int32_t soundRecords = 0;
  int32_t audioRecords = 0;

  // Image count n of the tables.
  int32_t ImageTableSize() const { return static_cast<int32_t>(imageSlots.size() / 2); }
};

}  // namespace tsl

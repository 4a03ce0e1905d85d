/*
 * Marks, for each scene image, which copies the events will draw from. A character's draw function
 * is first mapped to a need, which Resolve then settles by the full 3D setting; a map layer leads
 * through its map to the tile set image. Needs are ORed into the loader's table, so an image
 * shared by several events gets the union. The table must be sized beforehand, as an empty one
 * ends the work at once, and old flags are not cleared here.
 */
#include "shell/loader/image_needs.h"

#include "engine.h"
#include "runtime/event_numbers.h"

namespace tsl {
namespace {

constexpr int kDrawFnCount = 49;
constexpr uint32_t kNone = 0;
// Copies a 2D draw kind needs; with Full3DMode they all become a texture.
constexpr uint32_t kPlain2D = 1u << 8;
// Bits 8 and 9 lie above the ImageNeed flags, so these two markers cannot be mistaken for real
// needs; Resolve replaces them before anything is stored.
constexpr uint32_t kSoftware2D = 1u << 9;

// By dDrawFn; a value outside the table needs what kSoftware2D needs.
constexpr uint32_t NeedsOfDrawFn(int fn) {
  switch (fn) {
    case 0:
    case 1:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 22:
    case 24:
    case 31:
    case 32:
    case 38:
    case 39:
      return kPlain2D;
    case 25:
    case 26:
      return kNeedDisplay;
    case 27:
    case 28:
      return kNeedDisplay | kNeedTexture;
    case 35:
    case 36:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47:
    case 48:
      return kNeedTexture | kNeedOwnAlpha;
    case 37:
    case 40:
      return kNone;
    default:
      return kSoftware2D;  // 2 to 7, 9, 16 to 21, 23, 29, 30, 33, 34 and outside 0 to 48
  }
}
// Checks at compile time that the values just outside 0 to 48 take the default.
static_assert(NeedsOfDrawFn(kDrawFnCount) == kSoftware2D && NeedsOfDrawFn(-1) == kSoftware2D);

uint32_t Resolve(uint32_t needs, bool full3D) {
  if (needs == kPlain2D) return full3D ? kNeedTexture : kNeedDisplay;
  if (needs == kSoftware2D) return full3D ? kNeedTexture : kNeedDisplay | kNeedSoftware;
  return needs;
}

void AddNeeds(LoaderState& l, int32_t image, uint32_t needs) {
  if (image < 0 || static_cast<size_t>(image) >= l.imageNeeds.size()) return;
  l.imageNeeds[static_cast<size_t>(image)] |= needs;
}

}  // namespace

void ComputeImageNeeds(Engine& e) {
  LoaderState& l = e.shell.loader;
  if (l.imageNeeds.empty()) return;
  const bool full3D = e.shell.settings.full3DMode == 1;
  const SceneData& d = e.runtime.scene;
  for (int64_t i = 0; i < d.EventCount(); ++i) {
    const EventRecord& ev = d.events[static_cast<size_t>(i)];
    const CharacterBody& c = ev.body.character;
    if (ev.kind == kKindCharacter) {
      AddNeeds(l, c.dBMPID, Resolve(NeedsOfDrawFn(c.dDrawFn), full3D));
    } else if (ev.kind == kKindMapLayer) {
      // For a map layer, b[0] of the character body holds the map number.
      const int32_t map = c.b[0];
      if (map < 0 || static_cast<size_t>(map) >= d.maps.size()) continue;
      // Draw functions 4 and 5 need a texture with its own alpha here even without full 3D,
      // whereas for a character the same numbers take the default need.
      const uint32_t needs = (c.dDrawFn == 4 || c.dDrawFn == 5) ? kNeedTexture | kNeedOwnAlpha
                             : full3D                           ? kNeedTexture
                                                                : kNeedDisplay;
      AddNeeds(l, d.maps[static_cast<size_t>(map)].tileSetImage, needs);
    }
  }
}

}  // namespace tsl

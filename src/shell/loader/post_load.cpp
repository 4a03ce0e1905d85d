// The work after the last loader step: flats, kept locals, transparent colour, the restore of a
// saved state and the clip rectangle.
#include <cstdint>

#include "draw2d/blits/clip_rect.h"
#include "draw2d/objects/draw_objects.h"
#include "engine.h"
#include "runtime/save/save_standin.h"
#include "runtime/scene_files/event_keep.h"
#include "shell/loader/event_flats_standin.h"
#include "shell/loader/loader_messages.h"
#include "shell/loader/scene_loader.h"
#include "shell/shell_messages.h"
#include "shell/win_main.h"

namespace tsl {
namespace {

constexpr uint32_t kBlack = 0;

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
  return r | (g << 8) | (b << 16);
}

void AlphaFromColour(Engine& e, int texture, uint32_t colour) {
  vnDraw::ColorFromRGB(e, static_cast<float>((colour & 0xFF) / 255.0),
                       static_cast<float>(((colour >> 8) & 0xFF) / 255.0),
                       static_cast<float>(((colour >> 16) & 0xFF) / 255.0));
  vnDraw::AlphaFromColorKey(e, texture);
}

// Byte 0 of the trailer's colour-key word: 0 black, 1 each image's top-left pixel, 2 the RGB of
// bytes 1 to 3; other values leave the keys as they are.
void ApplyTransparentColour(Engine& e) {
  LoaderState& l = e.shell.loader;
  const uint32_t word = static_cast<uint32_t>(e.runtime.scene.trailer.colorKey);
  const uint32_t mode = word & 0xFF;
  const uint32_t rgb = Rgb((word >> 8) & 0xFF, (word >> 16) & 0xFF, word >> 24);
  const int work = e.draw2d.objects.workObject;
  if (mode > 2) return;
  for (const int32_t object : l.imageSlots) {
    if (object == 0) continue;
    if (mode == 1) {
      vnDraw::SetColorKeyFromPixel(e, object);
    } else {
      vnDraw::SetDefaultColorKey(e, object, mode == 0 ? kBlack : rgb);
    }
  }
  if (mode == 0) {
    vnDraw::SetKeyColor(e, work, kBlack);
    vnDraw::SetSurfaceColorKey(e, work, vnDraw::ColorMatch(e, kBlack, work));
  } else if (mode == 1) {
    vnDraw::SetKeyColor(e, work, rgb);
    vnDraw::SetSurfaceColorKey(e, work, vnDraw::ColorMatch(e, rgb, work));
  } else {
    vnDraw::SetKeyColor(e, work, rgb);
  }
  for (const TextureEntry& t : l.textures) {
    if (t.object == 0 || t.keepAlpha != 0) continue;
    uint32_t colour = mode == 0 ? kBlack : rgb;
    if (mode == 1 && !vnDraw::TopLeftPixel(e, t.object, colour)) colour = kBlack;
    AlphaFromColour(e, t.object, colour);
  }
}

void Warn(Engine& e, const char* text) {
  e.host.MessageBox(e.shell.mainWindow, text, kCaption, plat::MsgBoxStyle::Warning);
}

void RestoreSavedState(Engine& e) {
  ShellState& s = e.shell;
  if (s.options.reloadFlag != 0) {
    if (ReadSaveFile(e, "tsltemp.bin") == 0) {
      Warn(e, kReloadFailure);
      s.quitFlag = 1;
    }
    s.options.reloadFlag = 0;
  } else if (s.loadRequest != 0) {
    if (ReadSaveFile(e, {}) == 0) {
      Warn(e, kSaveReadFailure);
      s.quitFlag = 1;
    }
    s.loadRequest = 0;
  }
}

}  // namespace

void FinishSceneLoad(Engine& e) {
  CreateEventFlats(e);
  RestoreEventLocals(e);
  ApplyTransparentColour(e);
  RestoreSavedState(e);
  // With the quit flag set the shell ends the run; otherwise the view becomes the clip.
  if (e.shell.quitFlag == 0) vnDraw::ClipToView(e);
}

}  // namespace tsl

/*
 * Draws an unscaled sprite cell by passing the event's position and source corners to a screen
 * blit. An event without a body or a display copy draws nothing.
 */
#include "draw2d/sprites/plain_sprites.h"

#include "core/float_to_int.h"
#include "draw2d/blits/object_blits.h"
#include "draw2d/sprites/sprite_fields.h"
#include "engine.h"

namespace tsl {
namespace {

// The blit is a template argument, so both kinds share the same checks and truncation.
template <void (*Blit)(Engine&, int, int, int, int, int, int, int)>
void DrawCell(Engine& e, int ev) {
  const CharacterBody* c = SpriteBody(e, ev);
  if (c == nullptr) return;
  const int object = DisplayCopy(e, c->dBMPID);
  if (object < 0) return;
  Blit(e, object, TruncToInt(c->dXdwpos), TruncToInt(c->dYdwpos), c->dDrawX1, c->dDrawY1,
       c->dDrawX2, c->dDrawY2);
}

}  // namespace

void DrawImageKeyed(Engine& e, int ev) {
  DrawCell<vnDraw::BlitToScreenKeyed>(e, ev);
}

void DrawImage(Engine& e, int ev) {
  DrawCell<vnDraw::BlitToScreen>(e, ev);
}

void NoDraw(Engine&, int) {}

}  // namespace tsl

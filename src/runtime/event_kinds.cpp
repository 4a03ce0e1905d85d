/*
 * Two lookups drive an event: its kind selects a routine here, and for a character that routine
 * makes a second lookup by the move-kind word.
 */
#include "runtime/event_kinds.h"

#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/kind_routines.h"

namespace tsl {

namespace {
// Kinds that are data for other events.
void NoAction(Engine&, int) {}
}  // namespace

void UpdateCharacterEvent(Engine& e, int ev) {
  const EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  if (const MoveKindFn move = e.runtime.moveKinds.Slot(r->body.character.moveKind)) move(e, ev);
}

void RegisterEventKindRoutines(Engine& e) {
  auto& t = e.runtime.eventKinds;
  // Fill comes first so that kinds without an entry below, such as paths (3) and scripts (10),
  // keep NoAction.
  t.Fill(NoAction);
  t.Set(kKindCharacter, UpdateCharacterEvent);
  t.Set(kKindLayer, DrawLayer);
  t.Set(kKindMapLayer, DrawMapLayer);
  t.Set(kKindZSortedLayer, DrawZSortedLayer);
  t.Set(kKindYSortedLayer, DrawYSortedLayer);
  t.Set(kKindEmitter, UpdateParticleEmitter);
  t.Set(kKindPausedEmitter, DrawParticleEmitter);
}

}  // namespace tsl

/*
 * Carries out the script commands that link, step, scale and switch a character's animation, or
 * set the source rectangle of a character or the active clip of an emitter. An input slot that is
 * not 0 supplies a variable's value; otherwise a literal or a default from the record is used.
 * Variables belong to the event running the command, even when the command changes another event.
 * A handler whose event number finds no record does nothing.
 */
#include "runtime/animation_commands.h"

#include <cstdint>

#include "core/float_to_int.h"
#include "runtime/animation.h"
#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/scene_image_width.h"

namespace tsl {

namespace {

// V(s): variable slot s of the body, 0 for slot 0 and for slots outside the table.
float Var(Engine& e, EventBody& b, int slot) {
  const VariableGetFn get = e.runtime.getters.Slot(slot);
  return get ? get(e, b) : 0.0f;
}

void SetVar(Engine& e, EventBody& b, int slot, float value) {
  // A slot without a setter drops the value silently.
  if (const VariableSetFn set = e.runtime.setters.Slot(slot)) set(e, b, value);
}

// trunc(V(slot)) when slot is not 0, else the literal.
int32_t IntOr(Engine& e, EventBody& b, int slot, int32_t literal) {
  return slot != 0 ? TruncToInt(Var(e, b, slot)) : literal;
}

using Stepper = int (*)(Engine&, EventBody&);

void RunStepper(Engine& e, int ev, Stepper step) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  // Cleared first so that an unlinked or stopped event reads 0, the same value as the end of an
  // animation. Otherwise the stepper overwrites it, which is why its return value can be ignored.
  r->body.character.cRetVal = 0;
  if (r->body.character.animDef != 0 && r->state != kStateStopped) step(e, r->body);
}

}  // namespace

void Cmd_LinkAnimation(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  CharacterBody& c = r->body.character;
  const int32_t n = IntOr(e, r->body, p4, p3);
  const EventRecord* def = n != 0 ? EventAt(e, n) : nullptr;
  // A number that is 0, finds no record or names another kind keeps the old link, and the code
  // below then restarts an animation of that old definition.
  if (def != nullptr && def->kind == kKindAnimation) {
    const AnimationDefinitionBody& d = def->body.animation;
    c.animDef = n;
    c.frameWidth = d.frameWidth;
    c.frameHeight = d.frameHeight;
    c.dBMPID = d.image;
    int width = 0;
    // Without the image, or with a frame width of 0, frames per row stays.
    if (c.frameWidth != 0 && SceneImageWidth(e, c.dBMPID, width)) {
      // Whole frames only: an image 256 wide with frames of 48 gives 5 per row.
      c.framesPerRow = static_cast<int32_t>(int64_t{width} / c.frameWidth);
    }
  }
  if (c.animDef == 0) return;
  c.cNowAnm = static_cast<int16_t>(IntOr(e, r->body, p2, p1));
  const AnimationDefinitionBody* d = LinkedAnimation(e, c);
  int first = 0;
  int last = 0;
  if (d != nullptr && AnimationFrames(*d, c.cNowAnm, first, last)) {
    c.cNowFrm = static_cast<int16_t>(first);
    SetSourceRectFromFrame(c, c.cNowFrm);
  }
  // Marks the first frame as just stepped, so the next stepper call waits out cAnimSp before
  // moving on instead of skipping ahead at once.
  c.steppedAnim = c.cNowAnm;
  c.cAnmCnt = c.cAnimSp;
}

void Cmd_AnimForwardLoop(Engine& e, int ev, int, int, int, int) {
  RunStepper(e, ev, StepAnimationForwardLoop);
}
void Cmd_AnimForwardOnce(Engine& e, int ev, int, int, int, int) {
  RunStepper(e, ev, StepAnimationForwardOnce);
}
void Cmd_AnimBackLoop(Engine& e, int ev, int, int, int, int) {
  RunStepper(e, ev, StepAnimationBackwardLoop);
}
void Cmd_AnimBackOnce(Engine& e, int ev, int, int, int, int) {
  RunStepper(e, ev, StepAnimationBackwardOnce);
}

void Cmd_SetDrawSize(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  CharacterBody& c = r->body.character;
  int32_t percent = IntOr(e, r->body, p2, p1);
  if (percent < 0) percent = 0;
  // The product in double equals the int32 one wherever that does not overflow.
  c.dSXsize = static_cast<float>(static_cast<double>(c.frameWidth) * percent * 0.01);
  c.dSYsize = static_cast<float>(static_cast<double>(c.frameHeight) * percent * 0.01);
}

void Cmd_AnimStep(Engine& e, int ev, int p1, int, int, int) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  CharacterBody& c = r->body.character;
  int result = 0;
  if (c.animDef != 0 && r->state != kStateStopped) {
    const int anim = c.cNowAnm;
    const AnimationDefinitionBody* d = LinkedAnimation(e, c);
    int first = 0;
    int last = 0;
    if (c.cAnmCnt != 0 && c.steppedAnim == anim) {
      c.cAnmCnt -= 1;
    } else if (d != nullptr && AnimationFrames(*d, anim, first, last)) {
      // This command never advances the frame, it only clamps it and reports where it lies. For
      // frames 4 to 7, frame 2 becomes 4 with result 2, frame 5 gives 1, and frame 9 becomes 7
      // with result 3. In an animation of one frame the later test wins, giving 3.
      result = 1;
      if (c.cNowFrm <= first) {
        c.cNowFrm = static_cast<int16_t>(first);
        result = 2;
      }
      if (c.cNowFrm >= last) {
        c.cNowFrm = static_cast<int16_t>(last);
        result = 3;
      }
      SetSourceRectFromFrame(c, c.cNowFrm);
      c.steppedAnim = anim;
      c.cAnmCnt = c.cAnimSp;
    }
  }
  // Written on every path, so 0 tells the script that the call waited or had nothing to step.
  SetVar(e, r->body, p1, static_cast<float>(result));
}

void Cmd_SetSourceRect(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* caller = EventAt(e, ev);
  EventRecord* t = p1 != 0 ? EventAt(e, p1) : caller;
  if (caller == nullptr || t == nullptr) return;
  EventBody& vars = caller->body;
  // p2 names two consecutive variables; when it is 0 both words take their defaults.
  if (t->kind == kKindEmitter || t->kind == kKindPausedEmitter) {
    EmitterBody& m = t->body.emitter;
    const int32_t left = IntOr(e, vars, p2, m.clipLeft);
    const int32_t top = p2 != 0 ? TruncToInt(Var(e, vars, p2 + 1)) : m.clipTop;
    const int32_t width = IntOr(e, vars, p3, m.clipRight - m.clipLeft);
    const int32_t height = IntOr(e, vars, p4, m.clipBottom - m.clipTop);
    m.activeClipLeft = left;
    m.activeClipTop = top;
    m.activeClipRight = left + width;
    m.activeClipBottom = top + height;
    return;
  }
  CharacterBody& c = t->body.character;
  const int32_t left = IntOr(e, vars, p2, c.baseX1);
  const int32_t top = p2 != 0 ? TruncToInt(Var(e, vars, p2 + 1)) : c.cAnimY;
  const int32_t width = IntOr(e, vars, p3, c.baseX2 - c.baseX1);
  // Height is measured from cAnimY, the same value used as the default top, so the defaults end at
  // baseY2.
  const int32_t height = IntOr(e, vars, p4, c.baseY2 - c.cAnimY);
  // The size is added to the chosen corner, so moving left alone shifts the rectangle without
  // resizing it. The next animation step that sets a frame replaces these values.
  c.dDrawX1 = left;
  c.dDrawY1 = top;
  c.dDrawX2 = left + width;
  c.dDrawY2 = top + height;
}

void Cmd_SetAnimation(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  CharacterBody& c = r->body.character;
  if (c.animDef == 0) return;
  const AnimationDefinitionBody* d = LinkedAnimation(e, c);
  int first = 0;
  int last = 0;
  int offset = 0;
  // Taken before cNowAnm changes, because it measures how far the old animation has run. A frame
  // before the old start counts as offset 0.
  if (d != nullptr && AnimationFrames(*d, c.cNowAnm, first, last) && c.cNowFrm - first > 0) {
    offset = c.cNowFrm - first;
  }
  c.cNowAnm = static_cast<int16_t>(IntOr(e, r->body, p2, p1));
  // Selecting the animation already being stepped leaves its frame alone, so a script can repeat
  // this command without restarting it.
  if (c.cNowAnm == c.steppedAnim) return;
  if (d == nullptr || !AnimationFrames(*d, c.cNowAnm, first, last)) return;
  int frame = first + offset;
  // Going from frames 4 to 7 at frame 6, the offset is 2: a new range of 8 to 11 continues at 10,
  // while 8 to 9 is too short and starts at 8.
  if (frame > last) frame = first;
  c.cNowFrm = static_cast<int16_t>(frame);
  SetSourceRectFromFrame(c, c.cNowFrm);
  // The wait counter is left alone, and as the animation now matches, what remains of it applies
  // to the new frame.
  c.steppedAnim = c.cNowAnm;
}

// These numbers must agree with the ones noted beside the declarations.
void RegisterAnimationCommands(Engine& e) {
  auto& t = e.runtime.commands;
  t.Set(54, Cmd_LinkAnimation);
  t.Set(80, Cmd_AnimForwardLoop);
  t.Set(81, Cmd_AnimForwardOnce);
  t.Set(112, Cmd_SetDrawSize);
  t.Set(179, Cmd_AnimStep);
  t.Set(197, Cmd_SetSourceRect);
  t.Set(225, Cmd_AnimBackLoop);
  t.Set(226, Cmd_AnimBackOnce);
  t.Set(238, Cmd_SetAnimation);
}

}  // namespace tsl

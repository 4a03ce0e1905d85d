/*
 * Advances a character's frame number within its current animation and turns the result into a
 * source rectangle. The four public steppers share StepAnimation, which runs the wait counter,
 * finds the linked definition and leaves the frame change to a rule that wraps or holds at the
 * end. steppedAnim remembers which animation was last stepped, so that switching to another one
 * cuts a running wait short.
 */
#include "runtime/animation.h"

#include <cstdint>

#include "runtime/event_array.h"

namespace tsl {

bool AnimationFrames(const AnimationDefinitionBody& d, int anim, int& first, int& last) {
  if (anim < 0 || anim >= kMaxAnimations) return false;
  // Only end frames are stored, so an animation starts one past the previous end: ends of 3 and 7
  // give frames 0 to 3 and 4 to 7.
  first = anim == 0 ? 0 : d.lastFrame[anim - 1] + 1;
  last = d.lastFrame[anim];
  return true;
}

AnimationDefinitionBody* LinkedAnimation(Engine& e, const CharacterBody& c) {
  if (c.animDef == 0) return nullptr;
  EventRecord* r = EventAt(e, c.animDef);
  return r ? &r->body.animation : nullptr;
}

void SetSourceRectFromFrame(CharacterBody& c, int frame) {
  if (c.framesPerRow == 0) return;
  // In 64 bits so that no quotient traps; the sign follows the dividend as in int32.
  const int32_t row = static_cast<int32_t>(int64_t{frame} / c.framesPerRow);
  const int32_t column = static_cast<int32_t>(int64_t{frame} % c.framesPerRow);
  // With 4 frames per row of 32 x 48 pixels, frame 10 is row 2, column 2: x runs from 64 to 96 and
  // y starts 96 below cAnimY.
  c.dDrawX1 = column * c.frameWidth;
  c.dDrawX2 = c.dDrawX1 + c.frameWidth;
  c.dDrawY1 = c.cAnimY + row * c.frameHeight;
  c.dDrawY2 = c.dDrawY1 + c.frameHeight;
}

namespace {

// The rules work on the int16 frame field itself, as the stored value is what later steps see.
using StepRule = void (*)(int16_t& f, int first, int last, int32_t& ret);

void ForwardLoop(int16_t& f, int first, int last, int32_t& ret) {
  if (f <= first - 1) {
    f = static_cast<int16_t>(first);
  } else {
    f = static_cast<int16_t>(f + 1);
  }
  // The end is reported on the step that wraps: with frames 4 to 7, stepping from 7 gives 4 and
  // returns 0.
  if (f > last) {
    f = static_cast<int16_t>(first);
    ret = 0;
  }
}

void ForwardOnce(int16_t& f, int first, int last, int32_t& ret) {
  if (f <= first - 1) {
    f = static_cast<int16_t>(first);
  } else {
    f = static_cast<int16_t>(f + 1);
  }
  // A frame that was already past the end restarts at first. Stepping from last itself gives last
  // + 1, which the next test pulls back to last and reports as the end, again on each further
  // call.
  if (f > last + 1) f = static_cast<int16_t>(first);
  if (f > last) {
    f = static_cast<int16_t>(last);
    ret = 0;
  }
}

void BackwardLoop(int16_t& f, int first, int last, int32_t& ret) {
  if (f > last) {
    f = static_cast<int16_t>(last);
  } else {
    f = static_cast<int16_t>(f - 1);
  }
  if (f <= first - 1) {
    f = static_cast<int16_t>(last);
    ret = 0;
  }
}

void BackwardOnce(int16_t& f, int first, int last, int32_t& ret) {
  if (f > last) {
    f = static_cast<int16_t>(last);
  } else {
    f = static_cast<int16_t>(f - 1);
  }
  // Mirrors ForwardOnce: a frame already below first restarts at last, while stepping down from
  // first stays there and returns 0.
  if (f < first - 1) f = static_cast<int16_t>(last);
  if (f == first - 1) {
    f = static_cast<int16_t>(first);
    ret = 0;
  }
}

int StepAnimation(Engine& e, EventBody& body, StepRule rule) {
  CharacterBody& c = body.character;
  c.cRetVal = 1;
  const int anim = c.cNowAnm;
  // The counter is reloaded from cAnimSp after each step, so a value of 3 keeps a frame for 4
  // calls: the step and three waits.
  if (c.cAnmCnt != 0 && c.steppedAnim == anim) {
    c.cAnmCnt -= 1;
    return 1;
  }
  // A link or animation number outside the data steps nothing.
  const AnimationDefinitionBody* d = LinkedAnimation(e, c);
  int first = 0;
  int last = 0;
  if (d == nullptr || !AnimationFrames(*d, anim, first, last)) return 1;
  rule(c.cNowFrm, first, last, c.cRetVal);
  SetSourceRectFromFrame(c, c.cNowFrm);
  c.steppedAnim = anim;
  c.cAnmCnt = c.cAnimSp;
  return c.cRetVal;
}

}  // namespace

int StepAnimationForwardLoop(Engine& e, EventBody& body) {
  return StepAnimation(e, body, ForwardLoop);
}
int StepAnimationForwardOnce(Engine& e, EventBody& body) {
  return StepAnimation(e, body, ForwardOnce);
}
int StepAnimationBackwardLoop(Engine& e, EventBody& body) {
  return StepAnimation(e, body, BackwardLoop);
}
int StepAnimationBackwardOnce(Engine& e, EventBody& body) {
  return StepAnimation(e, body, BackwardOnce);
}

}  // namespace tsl

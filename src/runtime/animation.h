// The four animation steppers and the frame rules they share with InitEvent and the animation
// commands.
#pragma once

#include "engine_fwd.h"
#include "runtime/event_body.h"

namespace tsl {

// First and last frame of animation `anim`; false when the definition has no entry for it.
bool AnimationFrames(const AnimationDefinitionBody& d, int anim, int& first, int& last);

// The definition a character links to, or nullptr when it links none or names no record.
AnimationDefinitionBody* LinkedAnimation(Engine& e, const CharacterBody& c);

// dDrawX1 to dDrawY2 from frame `frame`; left unchanged when frames per row is 0.
void SetSourceRectFromFrame(CharacterBody& c, int frame);

// Each steps cNowFrm within the current animation unless the wait counter runs, and returns
// cRetVal: 1 stepped or waiting, 0 at the end of the animation.
int StepAnimationForwardLoop(Engine& e, EventBody& body);
int StepAnimationForwardOnce(Engine& e, EventBody& body);
int StepAnimationBackwardLoop(Engine& e, EventBody& body);
int StepAnimationBackwardOnce(Engine& e, EventBody& body);

}  // namespace tsl

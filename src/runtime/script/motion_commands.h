// Motion: position and velocity, riding on a parent or on another event's last movement, keeping
// inside a rectangle, the mouse, arm chains, rotating followers and the zoom of a depth.
#pragma once

#include <cstdint>

#include "engine_fwd.h"

namespace tsl {

struct CharacterBody;

// Moves c by `distance` hundredths along `angle` (masked to the current units); each step is
// rounded to float before it is added.
void MoveByAngle(Engine& e, CharacterBody& c, int32_t angle, int32_t distance);

void Cmd_MoveByVelocity(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 28
void Cmd_MoveWithParent(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 29
void Cmd_KeepInside(Engine& e, int ev, int p1, int p2, int p3, int p4);           // 35
void Cmd_MoveToMouse(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 84
void Cmd_PlaceNextAt(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 106
void Cmd_PlaceOnParent(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 120
void Cmd_GetParentVelocity(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 121
void Cmd_GetCombinedVelocity(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 122
void Cmd_SetPosition(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 134
void Cmd_SetVelocity(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 135
void Cmd_PerspectiveZoom(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 201
void Cmd_FollowLinked(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 202
void Cmd_PlaceOnParentOrigin(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 231
void Cmd_AddMotionOf(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 258

// Sets the handlers above into e.runtime.commands by number.
void RegisterMotionCommands(Engine& e);

}  // namespace tsl

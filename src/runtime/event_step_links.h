// The values the event step reads and writes in state that other subsystems own: the frame
// timing, the vertical-sync mode, the display offsets, the 3D switch and filters, the mouse. Every
// use goes through these accessors, so when an owner's state lands only this file changes; until
// then the values live in EventStepState::outside, and the calls into the 3D device and the input
// layer are empty stand-ins.
#pragma once

#include "engine.h"

namespace tsl {

inline int& FrameSkipSwitch(Engine& e) {
  return e.runtime.eventStep.outside.sFrmSkp;
}
inline int& FrameSkipFlag(Engine& e) {
  return e.runtime.eventStep.outside.skipFlag;
}
inline int& HalfFrameToggle(Engine& e) {
  return e.runtime.eventStep.outside.dHalfAB;
}
inline int VsyncModeOf(Engine& e) {
  return e.draw2d.display.vsyncMode;
}
inline int DisplayOffsetX(Engine& e) {
  return e.runtime.eventStep.outside.sOffsX;
}
inline int DisplayOffsetY(Engine& e) {
  return e.runtime.eventStep.outside.sOffsY;
}
inline bool Drawing3D(Engine& e) {
  return e.runtime.eventStep.outside.s3DFlg != 0;
}
inline int MouseX(Engine& e) {
  return e.runtime.eventStep.outside.sMseX;
}
inline int MouseY(Engine& e) {
  return e.runtime.eventStep.outside.sMseY;
}

// The 3D texture filters (1 point, 2 linear) for what is drawn next.
inline void SelectFilters3D(Engine& e, int minification, int magnification) {
  e.runtime.eventStep.outside.filterModeMin = minification;
  e.runtime.eventStep.outside.filterModeMag = magnification;
  // Stand-in: the 3D subsystem sets its device's texture filter here.
}
inline int FilterModeMag(Engine& e) {
  return e.runtime.eventStep.outside.filterModeMag;
}

// Point filtering for a directly drawn character in 3D.
inline void SelectPointFilter3D(Engine& e) {
  SelectFilters3D(e, 1, 1);
}

// Puts the system cursor at (x, y) of the client area and, when the mouse device is present,
// makes the input layer resynchronise its absolute position to (x, y).
inline void PlaceMouse(Engine& e, int x, int y) {
  const plat::Point origin = e.host.ClientOrigin(e.shell.mainWindow);
  e.host.SetCursorPos(origin.x + x, origin.y + y);
  // Stand-in: the input layer sets its absolute mouse position and resync flag here.
}

}  // namespace tsl

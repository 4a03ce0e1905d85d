#include "runtime/spare_event.h"

#include "runtime/event_array.h"

namespace tsl {

// The other words of the spare record keep whatever they hold until a particle run as a
// character writes them.
void ClearSpareEvent(Engine& e) {
  EventRecord* r = EventAt(e, EventCount(e));
  if (r == nullptr) return;
  CharacterBody& c = r->body.character;
  c.dAngle = 0;
  c.steppedAnim = 0;
  c.cAnimSp = 0;
  c.dBlend = 0;
  c.frameWidth = 0;
  c.frameHeight = 0;
  c.dBMPID = 0;
  c.framesPerRow = 0;
  c.blurFlag = 0;
  c.blurState[0] = 0.0f;
  c.blurState[1] = 0.0f;
  c.blurState[2] = 0.0f;
  c.dDrawFn = 0;
  c.layerLink = 0;
  c.dFallSp = 0;
  c.dDwType = 0;
  c.dLayer = 0;
  c.cNowAnm = 0;
  c.cNowFrm = 0;
  c.cCentX = 0;
  c.cCentY = 0;
  c.dGapSz = 0;
  c.animDef = 0;
  c.cAnmCnt = 0;
  c.dSXsize = 0.0f;
  c.dSYsize = 0.0f;
  c.dWaveWt = 0;
  c.dWaveSz = 0;
  c.dWaveSp = 0;
  c.dWaveMd = 0;
  c.dDrawX1 = 0;
  c.dDrawX2 = 0;
  c.baseX1 = 0;
  c.baseX2 = 0;
  c.dXdwpos = 0.0f;
  c.dYdwpos = 0.0f;
  c.cZadd = 0.0f;
  c.startDepth = 0;
  c.cZnpos = 0.0f;
  c.dZoom = 0.0f;
  c.cZpos = 0.0f;
  c.cDataCp = 0;
  c.moveKind = 0;
}

}  // namespace tsl

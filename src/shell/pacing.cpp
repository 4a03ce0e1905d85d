/*
 * Computes frame periods, holds each frame until its period has passed, presents it and samples
 * the frame rate. The wait spins on the clock, yields repeatedly or sleeps once, depending on the
 * sleep mode. Skipped frames are not presented but still count.
 */
#include "shell/pacing.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"

#include <algorithm>

#include "engine.h"
#include "runtime/event_step_links.h"

namespace tsl {

int NextFramePeriod(int vsyncMode, int frameRate, int& periodCycle) {
  int period = 0;
  if (frameRate == 60) {
    if (vsyncMode != 0) {
      period = 13;
    } else {
      // Three periods add up to 50 ms, which averages 60 frames per second in whole milliseconds.
      periodCycle = (periodCycle + 1) % 3;
      period = periodCycle == 2 ? 16 : 17;
    }
  } else {
    // At 30 frames per second this gives 33 ms, or 30 with vertical sync.
    const int whole = frameRate > 0 ? static_cast<int>(1000.0 / frameRate) : 1000;
    period = vsyncMode != 0 ? whole - 3 : whole;
  }
  return std::max(period, 0);
}

void MeasureFrameRate(Engine& e, uint32_t now) {
  FrameTiming& t = e.shell.timing;
  if (now >= t.nextSample) {
    t.sFpsDat = static_cast<float>(t.frameCount) * 0.5f;
    t.nextSample = now + 2000;
    t.frameCount = 0;
  }
  t.frameCount = std::min(t.frameCount + 1, 999);
  // Nothing here turns vertical sync back on.
  if (t.sFpsDat > 65.0f && e.shell.options.vsyncLock == 0) {
    e.draw2d.display.vsyncMode = 0;
  }
}

void WaitPresentMeasure(Engine& e) {
  FrameTiming& t = e.shell.timing;
  plat::Host& host = e.host;
  if (!t.pacedOnce) {
    t.pacedOnce = true;
    t.lastPresent = host.TimeGetTime();
  }
  if (FrameSkipFlag(e) == 0) {
    const int period = t.sSleepT;
    if (t.sSleepW == -1) {
      while (!PeriodPassed(host.TimeGetTimeBusy(), t.lastPresent, period)) {
      }
    } else if (t.sSleepW == 0) {
      while (!PeriodPassed(host.TimeGetTime(), t.lastPresent, period)) host.Sleep(0);
    } else {
      const uint32_t now = host.TimeGetTime();
      if (!PeriodPassed(now, t.lastPresent, period)) {
        // One clock reading serves test and remainder, so the subtraction cannot wrap: 5 of 17 ms
        // gone leaves 12.
        host.Sleep(static_cast<uint32_t>(period) - (now - t.lastPresent));
      }
    }
    t.lastPresent = vnDraw::Present(e);
  } else {
    t.lastPresent = 0;
  }
  MeasureFrameRate(e, host.TimeGetTime());
}

}  // namespace tsl

// Frame pacing: the period of each frame, the wait before the present, and the frame-rate
// measurement that switches vertical sync off when frames come too fast.
#pragma once

#include <cstdint>

#include "engine_fwd.h"

namespace tsl {

// The period of the next frame in ms; at 60 frames per second without vertical sync it advances
// the 17, 16, 17 cycle. Never negative: a period below 0 could never be waited out.
int NextFramePeriod(int vsyncMode, int frameRate, int& periodCycle);

// Whether the wait for a frame of `period` ms that started at `lastPresent` is over at `now`.
// The difference is taken unsigned, so the 0 left by a skipped frame and a clock past 2^31 end the
// wait at once.
inline bool PeriodPassed(uint32_t now, uint32_t lastPresent, int period) {
  return now - lastPresent >= static_cast<uint32_t>(period < 0 ? 0 : period);
}

// Waits out sSleepT by the method sSleepW and presents (or, for a skipped frame, neither), then
// measures the frame rate.
void WaitPresentMeasure(Engine& e);

// The frame-rate sample: every two seconds sFpsDat becomes the frames counted times 0.5.
void MeasureFrameRate(Engine& e, uint32_t now);

}  // namespace tsl

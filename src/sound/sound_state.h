// State of sound, music and media (the device and its objects come with the sound subsystem).
#pragma once

namespace tsl {

struct SoundState {
  bool deviceExists = false;
};

}  // namespace tsl

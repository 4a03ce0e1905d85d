// State of 3D drawing (the device and the flats come with the 3D subsystem).
#pragma once

namespace tsl {

struct Draw3dState {
  bool deviceExists = false;  // no device until the rasteriser exists
};

}  // namespace tsl

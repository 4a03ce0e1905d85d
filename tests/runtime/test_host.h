// The host of in-process runtime tests.
#pragma once

#include "platform/null_host.h"

namespace tsl::test {

using TestHost = plat::NullHost;

}  // namespace tsl::test

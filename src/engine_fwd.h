// Forward declarations shared by the routine tables of every subsystem.
#pragma once

namespace plat {
class Host;
}

namespace tsl {
struct Engine;
union EventBody;
}  // namespace tsl

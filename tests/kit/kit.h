// The fixture kit: game data files built in memory or in a temporary game folder, and the runner
// of the test host.
#pragma once

#include "kit/bmp_file.h"
#include "kit/bytes.h"
#include "kit/event.h"
#include "kit/event_fields.h"
#include "kit/event_file.h"
#include "kit/game_dir.h"
#include "kit/host_runner.h"
#include "kit/images.h"
#include "kit/json_reader.h"
#include "kit/map_file.h"
#include "kit/png_file.h"
#include "kit/save_file.h"
#include "kit/scene_list.h"
#include "kit/text_file.h"
#include "kit/wav_file.h"
#include "kit/zero_run_packing.h"

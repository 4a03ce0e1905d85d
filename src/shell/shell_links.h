// The routines of the input layer, the scene loader and the command table that the shell calls.
#pragma once

#include "runtime/script/command_table.h"
#include "shell/input/input_layer.h"
#include "shell/loader/scene_loader.h"

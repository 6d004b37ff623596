#include "engine/sound/sound_bank.h"

#include "engine/score/highscore_table.h"

#pragma once
// The eight boosters are the table's (the found booster cards name them).

#include "table/BoosterType.h"

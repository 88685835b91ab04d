#pragma once
// The root record of the save file.

#include "core/BaseSaveData.h"
#include "engine/data/Records.h"

namespace game {

struct SaveData : BaseSaveData {
  ENG_RECORD_DERIVED(SaveData, BaseSaveData);
};

}  // namespace game

#pragma once
// The level store as JSON, with the records' own field names; absent lists
// are null. What `orchard level show` prints.
#include "level/contance.h"
#include "platform/lenient_json.h"

namespace orchard {

Json LevelStoreToJson(const Contance& store);

}  // namespace orchard

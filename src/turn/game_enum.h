#pragma once

namespace orchard::GameEnum {

enum class ProcessType : int { NONE = 0, SWAP = 1, CASCADE = 2, CHAIN = 3 };

}  // namespace orchard::GameEnum

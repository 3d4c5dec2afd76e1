#pragma once

namespace orchard::GameEnum {

enum class ProcessType : int { NONE = 0, SWAP = 1, CASCADE = 2, CHAIN = 3 };

// The phase of a touch as the input control takes it.
enum class InputState : int { BEGIN = 0, MOVE = 1, END = 2, CANCEL = 3 };

}  // namespace orchard::GameEnum

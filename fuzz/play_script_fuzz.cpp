// Arbitrary bytes as a play script: a script is read whole or refused with
// the file, the line and what is wrong; what it reads keeps its times in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/play_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto script = orchard::app::ParsePlayScript(text, "f", error);
  if (!script) {
    if (error.rfind("f:", 0) != 0) std::abort();
    return 0;
  }
  double last = 0.0;
  for (const auto& event : script->events) {
    if (event.time < last) std::abort();
    last = event.time;
  }
  return 0;
}

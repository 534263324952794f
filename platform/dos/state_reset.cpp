#include "platform/dos/state_reset.h"

#include <utility>
#include <vector>

namespace dos {

namespace {

struct Registered {
  ResetStage stage;
  std::function<void()> reset;
};

// Made at first use: registrations run while the program's globals are made.
std::vector<Registered>& Resets() {
  static std::vector<Registered> resets;
  return resets;
}

}  // namespace

StateReset::StateReset(ResetStage stage, std::function<void()> reset) {
  Resets().push_back({stage, std::move(reset)});
}

void ResetState() {
  for (ResetStage stage : {ResetStage::Program, ResetStage::Services}) {
    for (const Registered& registered : Resets()) {
      if (registered.stage == stage) registered.reset();
    }
  }
}

}  // namespace dos

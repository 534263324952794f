#pragma once
// Answers every modal showing with one result (OK unless told otherwise) and
// keeps what was shown, for the lifetime of the object.

#include "platform/ui/modal.h"

#include <vector>

class BoxRecorder {
 public:
  explicit BoxRecorder(int answer = ui::cmOK)
      : driver_([this, answer](ui::ModalShowing& showing) {
          shown.push_back(showing);
          return answer;
        }) {}
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  std::vector<ui::ModalShowing> shown;

 private:
  ui::ScopedModalDriver driver_;
};

#pragma once
// Answers every modal showing with one result (OK unless told otherwise) and
// keeps what was shown, for the lifetime of the object.

#include "platform/ui/modal.h"

#include <functional>
#include <string>
#include <vector>

class BoxRecorder {
 public:
  explicit BoxRecorder(int answer = ui::cmOK)
      : driver_([this, answer](ui::ModalShowing& showing) {
          shown.push_back(showing);
          if (whileShown) whileShown(showing);
          return answer;
        }) {}
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const ui::ModalShowing& showing : shown) texts.push_back(showing.text);
    return texts;
  }

  std::vector<ui::ModalShowing> shown;
  // Runs while a showing is up, before it is answered.
  std::function<void(const ui::ModalShowing&)> whileShown;

 private:
  ui::ScopedModalDriver driver_;
};

#pragma once
// The details window "Information" of one result row: size, expected and
// calculated checksum. Its callers fill it; it has no handlers of its own.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <string>

class TForm8 : public ui::TForm {
 public:
  TForm8();

  ui::TGroupBox* GroupBox1 = nullptr;
  ui::TButton* OKButton = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TLabel* Label_filesize = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TLabel* Label_CRC1 = nullptr;  // beside "Expected Checksum :"
  ui::TLabel* Label3 = nullptr;
  ui::TLabel* Label_CRC2 = nullptr;  // beside "Caculated Checksum :"
};

extern TForm8* Form8;

// Sets the caption and all three values, so nothing of an earlier row stays,
// then shows Form8 modally until "~Ok".
void ShowDetails(const std::string& fileName, const std::string& sizeText, const std::string& expected,
                 const std::string& computed);

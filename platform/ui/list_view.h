#pragma once
// TListView: the symbol list. Each node has a caption and a picture, shown as
// an icon with its caption below, nodes flowing left to right in tiles of one
// size that fill the rows, with room for a name of two dozen characters on
// two lines. Each distinct picture is kept once and drawn stretched to
// BitmapSize. The view reads the nodes from the control's own lists; no item
// is made per node.

#include "platform/ui/component.h"
#include "platform/ui/pictures.h"

#include <memory>
#include <string>
#include <vector>

class QListView;

namespace ui {

class TListView : public TControl {
 public:
  TListView(TForm& owner, TControl* parent);
  ~TListView() override;

  // Appends a node and returns its index; nullptr or an empty bitmap: no picture.
  int AddNode(const std::string& caption, const TBitmap* picture);
  int Count() const { return static_cast<int>(captions_.size()); }
  const std::string& Caption(int index) const;  // std::out_of_range beyond the ends
  // The caption as its tile paints it, in UTF-8, lines joined by a line feed:
  // whole on one line where it fits; else whole on two, broken after a word
  // where the rest then fits, else where the first line is full; where even
  // two lines are too short, the first line full and the second shortened
  // with "…" in its middle. A line break in the caption (CR, LF or CR LF)
  // starts the second line instead, each line shortened in its middle where
  // it is too wide. std::out_of_range beyond the ends.
  std::string ShownText(int index) const;
  // The node's index into Pictures(); -1 without a picture.
  int PictureIndexOf(int index) const;
  const std::vector<TBitmap>& Pictures() const { return images_; }
  // Removes every node and every picture.
  void Clear();
  // Nodes added between the outermost BeginUpdate and its EndUpdate join the
  // view together, with one layout for all of them.
  void BeginUpdate();
  void EndUpdate();

  // The size pictures are drawn at. 0 in a dimension takes the size of the
  // first picture the view holds in that dimension.
  void SetBitmapSize(int width, int height);
  int BitmapWidth() const;  // as drawn; 0 while a 0 dimension has no picture yet
  int BitmapHeight() const;

  // Chooses the node as a user does (double-click or Enter): raises OnItemSelect.
  void Select(int index);
  TIndexEvent OnItemSelect;

  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  class Nodes;   // what the view shows: the nodes, read from the lists below
  struct Icons;  // each picture drawn at BitmapSize, once
  void UpdateIcons();
  void ShowAddedNodes();
  int AddPicture(const TBitmap& picture);  // the index of an equal one already held, else a new copy's
  QListView* list_;
  Nodes* nodes_;  // owned by the widget
  std::unique_ptr<Icons> icons_;
  std::vector<TBitmap> images_;  // distinct pictures, in order of first use
  std::vector<std::string> captions_;
  std::vector<int> pictures_;
  int bitmapWidth_ = 0;
  int bitmapHeight_ = 0;
  int updateDepth_ = 0;
};

}  // namespace ui

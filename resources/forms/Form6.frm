object Form6: TForm6
  Caption = 'BAD Files  - Overview'
  ClientWidth = 320
  ClientHeight = 268
  Position = poScreenCenter
  Hint = 'Add the Extension ".BAD" to all Files'
  OnSetupShow = Form6OnSetupShow
  OnShow = FormShow
  OnClose = FormClose
  object GroupBox1: TGroupBox
    Anchors = [akLeft, akTop, akRight, akBottom]  // the list and its frame take the room the window gains
    Left = 16
    Bottom = 74
    Width = 281
    Height = 185
    Caption = 'Bad Files'
    object ListView1: TListView
      Anchors = [akLeft, akTop, akRight, akBottom]
      Left = 8
      Bottom = 10
      Width = 265
      Height = 158
      Hint = 'Displays all Files that was found BAD'
    end
  end
  object DeleteButton: TBitBtn
    Left = 16
    Bottom = 16
    Width = 89
    Height = 28
    Caption = 'Delete All'
    Hint = 'Delets all the Files '
    OnClick = BitBtn1Click
  end
  object BitBtn2: TBitBtn
    Left = 120
    Bottom = 16
    Width = 75
    Height = 28
    Caption = 'Rename All'
    Hint = 'ADD ":BAD" to all files (req.LONGFILENAME Filesystem)'
    OnClick = BitBtn2Click
  end
  object BitBtn3: TBitBtn
    Left = 208
    Bottom = 16
    Width = 75
    Height = 29
    Kind = bkCancel
    Caption = '~Cancel'
    Hint = 'Nothing will be deleted or renamed'
  end
  object ImageList1: TImageList
    Pictures = ('checking/bad_file.xpm')
  end
end

object Form11: TForm11
  Caption = 'Icon size preview'
  ClientWidth = 269
  ClientHeight = 238
  object GroupBox1: TGroupBox
    Left = 12
    Bottom = 53
    Width = 251
    Height = 177
    Caption = 'Sample Icon'
    object ListView1: TListView
      Left = 9
      Bottom = 16
      Width = 229
      Height = 139
      OnSetupShow = ListView1OnSetupShow
    end
  end
  object BitBtn1: TBitBtn
    Left = 75
    Bottom = 11
    Width = 100
    Height = 30
    Kind = bkOK
    Default = True
    ModalResult = cmOK
  end
end

object Form5: TForm5
  Caption = 'Warning !'
  Icon = 'warning.xpm'
  ClientWidth = 366
  ClientHeight = 284
  OnSetupShow = Form5OnSetupShow
  object GroupBox1: TGroupBox
    Anchors = [akLeft, akTop, akRight, akBottom]  // the list and its frame take the room the window gains
    Left = 8
    Bottom = 48
    Width = 353
    Height = 225
    Caption = '%1 File(s) not found'
    object ListBox1: TModelListBox
      Anchors = [akLeft, akTop, akRight, akBottom]
      Left = 8
      Bottom = 12
      Width = 333
      Height = 185
    end
  end
  object BitBtn1: TBitBtn
    Left = 128
    Bottom = 8
    Width = 110
    Height = 32
    Kind = bkOK
    Caption = '~Ok'
    Default = True
    ModalResult = cmOK
  end
end

object Form9: TForm9
  Caption = 'SFV Comment'
  ClientWidth = 520
  ClientHeight = 363
  OnSetupShow = Form9OnSetupShow
  object Label1: TLabel
    Left = 8
    Bottom = 300
    Width = 504
    Height = 20
    Caption = 'Enter comments that should be present later in the file :'
  end
  object Memo1: TMemo
    Left = 0
    Bottom = 50
    Width = 520
    Height = 241
    ScrollBars = ssBoth
    WordWrap = False
    OnChange = Memo1OnChange
  end
  object LoadButton: TButton
    Left = 8
    Bottom = 10
    Width = 141
    Height = 30
    Caption = 'Load Comment'
    OnClick = LoadButtonOnClick
  end
  object BitBtn1: TBitBtn
    Left = 412
    Bottom = 10
    Width = 100
    Height = 30
    Kind = bkOK
    Caption = '~Ok'
    Default = True
    ModalResult = cmOK
  end
  object OpenDialog1: TOpenDialog
  end
end

object UebersichtsForm: TUebersichtsForm
  Caption = 'Information'
  ClientWidth = 259
  ClientHeight = 123
  Position = poScreenCenter
  OnSetupShow = UebersichtsFormOnSetupShow
  object Label1: TLabel
    Left = 48
    Bottom = 95
    Width = 150
    Height = 20
    Caption = 'Total amount of Files  '
  end
  object Label2: TLabel
    Left = 48
    Bottom = 73
    Width = 150
    Height = 20
    Caption = 'Files passed CRC check '
  end
  object BitBtn1: TBitBtn
    Left = 8
    Bottom = 8
    Width = 110
    Height = 30
    Kind = bkOK
    Caption = '~Ok'
    ModalResult = cmOK
  end
  object Label3: TLabel
    Left = 48
    Bottom = 51
    Width = 150
    Height = 20
    Caption = 'Files failed CRC check '
  end
  object Label4: TLabel
    Left = 200
    Bottom = 51
    Width = 55
    Height = 20
    Caption = '1000'
    PenColor = 16711680
  end
  object Label5: TLabel
    Left = 200
    Bottom = 95
    Width = 55
    Height = 20
    Caption = '1000'
  end
  object Label6: TLabel
    Left = 200
    Bottom = 73
    Width = 55
    Height = 20
    Caption = '1000'
    PenColor = 32768
  end
  object Image1: TImage
    Left = 8
    Bottom = 80
    Width = 32
    Height = 32
  end
  object BitBtn2: TBitBtn
    Left = 141
    Bottom = 8
    Width = 110
    Height = 30
    Caption = 'Bad Files'
    Glyph = 'checking/bad_file.xpm'
    Cancel = True
    OnClick = BitBtn2OnClick
  end
end

object ErrorForm1: TErrorForm1
  Caption = 'Warning'
  ClientWidth = 361
  ClientHeight = 105
  OnSetupShow = ErrorFormOnSetupShow
  object Image1: TImage
    Left = 12
    Bottom = 62
    Width = 33
    Height = 17
    Picture = 'filebox/drive_front.xpm'
  end
  object Label1: TLabel
    Left = 56
    Bottom = 74
    Width = 295
    Height = 22
    Caption = 'The Drive you selected is not ready'
    Font = '9.WarpSans.Bold'
  end
  object BitBtn1: TBitBtn
    Left = 56
    Bottom = 8
    Width = 97
    Height = 29
    Kind = bkRetry
    Caption = '~Retry'
    ModalResult = cmRetry
    TabOrder = 0
  end
  object BitBtn2: TBitBtn
    Left = 196
    Bottom = 8
    Width = 93
    Height = 29
    Kind = bkCancel
    Caption = '~Cancel'
    Cancel = True
    ModalResult = cmCancel
    TabOrder = 1
  end
  object Label3: TLabel
    Left = 300
    Bottom = 48
    Width = 17
    Height = 20
    Caption = 'F:'
    Font = '10.System Proportional'
  end
  object Label2: TLabel
    Left = 56
    Bottom = 48
    Width = 244
    Height = 20
    Caption = 'Please insert a media into Drive'
    Font = '10.System Proportional'
  end
end

object Form7: TForm7
  Caption = 'Tarvelo   Processing Filelist ...'
  ClientWidth = 511
  ClientHeight = 90
  OnShow = Form7OnShow
  object ProgressBar1: TProgressBar
    Left = 26
    Bottom = 20
    Width = 470
    Height = 22
    Position = 0
  end
  object Label1: TLabel
    Left = 24
    Bottom = 52
    Width = 460
    Height = 20
    Caption = 'Please stand by while scanning SFV/MD5 File ...'
  end
end

object AboutBox1: TAboutBox1
  Caption = 'About Tarvelo'
  ClientWidth = 349
  ClientHeight = 243
  OnShow = FormShow
  object Panel1: TPanel
    Left = 12
    Bottom = 44
    Width = 337
    Height = 185
    BevelOuter = bvRaised
    BevelInner = bvNone
    Caption = ''
    object ProgramIcon: TImage
      Left = 12
      Bottom = 92
      Width = 93
      Height = 85
      Picture = 'program.xpm'
    end
    object ProductName: TLabel
      Left = 116
      Bottom = 144
      Width = 153
      Height = 21
      Caption = 'Product Name'
    end
    object Version: TLabel
      Left = 120
      Bottom = 116
      Width = 197
      Height = 21
      Caption = 'Version'
    end
    object Copyright: TLabel
      Left = 12
      Bottom = 60
      Width = 313
      Height = 23
      Caption = ''
    end
    object Comments: TLabel
      Left = 12
      Bottom = 18
      Width = 252
      Height = 15
      Caption = ''
      WordWrap = True
    end
    object Label2: TLabel
      Left = 8
      Bottom = 12
      Width = 185
      Height = 15
      Caption = 'Compiler FP #4'
    end
  end
  object OKButton: TButton
    Left = 144
    Bottom = 8
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
  end
end

object Form8: TForm8
  Caption = 'Information'
  ClientWidth = 359
  ClientHeight = 156
  object GroupBox1: TGroupBox
    Left = 4
    Bottom = 44
    Width = 349
    Height = 109
    Caption = ''
    object Label2: TLabel
      Left = 48
      Bottom = 64
      Width = 118
      Height = 20
      Caption = 'Filesize in Bytes :'
    end
    object Label_filesize: TLabel
      Left = 168
      Bottom = 64
      Width = 173
      Height = 20
      Caption = '209900000000'
    end
    object Label1: TLabel
      Left = 48
      Bottom = 40
      Width = 122
      Height = 20
      Caption = 'Expected Checksum :'
    end
    // The widest value, a 32-digit digest of the widest hex digit, sizes the
    // window; every caller sets the real one.
    object Label_CRC1: TLabel
      Left = 172
      Bottom = 40
      Width = 169
      Height = 20
      Caption = 'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD'
    end
    // "Caculated" is the caption users have always seen here.
    object Label3: TLabel
      Left = 48
      Bottom = 16
      Width = 122
      Height = 20
      Caption = 'Caculated Checksum :'
    end
    object Label_CRC2: TLabel
      Left = 172
      Bottom = 16
      Width = 173
      Height = 20
      Caption = 'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD'
    end
    object Image1: TImage
      Left = 12
      Bottom = 40
      Width = 29
      Height = 30
      Picture = 'details_info.xpm'
    end
  end
  object OKButton: TButton
    Left = 128
    Bottom = 12
    Width = 100
    Height = 28
    Caption = '~Ok'
    ModalResult = cmOK
    Default = True
  end
end

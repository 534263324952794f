object MD5Form: TMD5Form
  Caption = 'MD5 Checksum in progress'
  ClientWidth = 655
  ClientHeight = 373
  object Label1: TLabel
    Left = 12
    Bottom = 337
    Width = 120
    Height = 20
    Caption = 'Current File :'
  end
  object Label2: TLabel
    Left = 12
    Bottom = 315
    Width = 325
    Height = 20
    Caption = 'Label2'
  end
  object Label3: TLabel
    Left = 12
    Bottom = 287
    Width = 100
    Height = 20
    Caption = 'Files Left :'
  end
  object Label4: TLabel
    Left = 116
    Bottom = 287
    Width = 120
    Height = 20
    Caption = 'Label4'
  end
  object ProgressBar1: TProgressBar
    Left = 12
    Bottom = 255
    Width = 325
    Height = 22
    PenColor = 255
  end
  object GroupBox1: TGroupBox
    Left = 12
    Bottom = 60
    Width = 325
    Height = 170
    Caption = 'Legend :'
    object Image1: TImage
      Left = 10
      Bottom = 122
      Width = 28
      Height = 28
      PictureName = 'GOOD_BMP'
      Center = True
    end
    object Image2: TImage
      Left = 10
      Bottom = 88
      Width = 28
      Height = 28
      PictureName = 'BAD_BMP'
      Center = True
    end
    object Image3: TImage
      Left = 10
      Bottom = 54
      Width = 28
      Height = 28
      PictureName = 'SKIPED_BMP'
      Center = True
    end
    object Image4: TImage
      Left = 10
      Bottom = 20
      Width = 28
      Height = 28
      PictureName = 'UNKNOWN_BMP'
      Center = True
    end
    object Image5: TImage
      Left = 168
      Bottom = 122
      Width = 28
      Height = 28
      PictureName = 'NOTFOUND_BMP'
      Center = True
    end
    object Image6: TImage
      Left = 168
      Bottom = 88
      Width = 28
      Height = 28
      PictureName = 'WRONGSIZE_BMP'
      Center = True
    end
    object Image7: TImage
      Left = 168
      Bottom = 54
      Width = 28
      Height = 28
      PictureName = 'NEWCRC_BMP'
      Center = True
    end
    object Image8: TImage
      Left = 168
      Bottom = 20
      Width = 28
      Height = 28
      PictureName = 'IOERROR_BMP'
      Stretch = True
    end
    object Label5: TLabel
      Left = 44
      Bottom = 126
      Width = 118
      Height = 20
      Caption = 'File OK'
    end
    object Label6: TLabel
      Left = 44
      Bottom = 92
      Width = 118
      Height = 20
      Caption = 'BAD File CRC'
    end
    object Label7: TLabel
      Left = 44
      Bottom = 58
      Width = 118
      Height = 20
      Caption = 'File Skiped'
    end
    object Label8: TLabel
      Left = 44
      Bottom = 24
      Width = 118
      Height = 20
      Caption = 'Wrong File'
    end
    object Label9: TLabel
      Left = 202
      Bottom = 126
      Width = 118
      Height = 20
      Caption = 'File not found'
    end
    object Label10: TLabel
      Left = 202
      Bottom = 92
      Width = 118
      Height = 20
      Caption = 'Wrong FileSize'
    end
    object Label11: TLabel
      Left = 202
      Bottom = 58
      Width = 118
      Height = 20
      Caption = 'CRC written'
    end
    object Label12: TLabel
      Left = 202
      Bottom = 24
      Width = 118
      Height = 20
      Caption = 'I/O Error'
    end
  end
  object ListView1: TListView
    Anchors = [akLeft, akTop, akRight, akBottom]  // the list takes the room the window gains
    Left = 349
    Bottom = 62
    Width = 298
    Height = 299
    Color = 16777215
    OnItemSelect = ListView1OnItemSelect
    OnSetupShow = ListView1OnSetupShow
  end
  object BitmapListBox1: TBitmapListBox
    Anchors = [akLeft, akTop, akRight, akBottom]  // the list takes the room the window gains
    Left = 348
    Bottom = 66
    Width = 300
    Height = 293
    HorzScroll = True
  end
  object BitBtn1: TBitBtn
    Left = 12
    Bottom = 12
    Width = 120
    Height = 34
    Kind = bkCancel
    Caption = 'Cancel'
    OnClick = BitBtn1OnClick
  end
end

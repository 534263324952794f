object Form4: TForm4
  Caption = 'Progress'
  ClientWidth = 653
  ClientHeight = 376
  OnSetupShow = Form4OnSetupShow
  OnShow = FormShow
  OnClose = FormClose
  object Label1: TLabel
    Left = 12
    Bottom = 340
    Width = 120
    Height = 20
    Caption = 'Current File :'
  end
  object Label2: TLabel
    Left = 12
    Bottom = 318
    Width = 325
    Height = 20
    Caption = 'Label2'
  end
  object Label3: TLabel
    Left = 12
    Bottom = 290
    Width = 100
    Height = 20
    Caption = 'Files Left :'
  end
  object Label4: TLabel
    Left = 116
    Bottom = 290
    Width = 120
    Height = 20
    Caption = 'Label4'
  end
  object ProgressBar1: TProgressBar
    Left = 12
    Bottom = 258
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
    Left = 347
    Bottom = 12
    Width = 298
    Height = 356
    Color = 16777215
    Visible = False
    OnItemSelect = ListView1OnItemSelect
    OnSetupShow = ListView1OnSetupShow
  end
  object BitmapListBox1: TBitmapListBox
    Anchors = [akLeft, akTop, akRight, akBottom]  // the list takes the room the window gains
    Left = 347
    Bottom = 12
    Width = 298
    Height = 356
    Visible = False
  end
  object BitBtn1: TBitBtn
    Left = 12
    Bottom = 12
    Width = 120
    Height = 34
    Kind = bkCancel
    Caption = 'Cancel'
    Hint = 'Cancels the whole progress'
    OnClick = BitBtn1Click
  end
  object BitBtn2: TBitBtn
    Left = 217
    Bottom = 12
    Width = 120
    Height = 34
    Caption = 'Skip File'
    GlyphName = 'SKIPED_BMP'
    Hint = 'Skips current file '
    OnClick = BitBtn2Click
  end
end

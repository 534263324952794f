object InfoDataForm: TInfoDataForm
  Caption = 'Information '
  ClientWidth = 725
  ClientHeight = 497
  OnShow = InfoDataFormOnShow
  object GroupBox1: TGroupBox
    Left = 5
    Bottom = 340
    Width = 235
    Height = 150
    Caption = 'Checksum stored in external file'
    object lbPreStoredChecksum: TListBox
      Left = 8
      Bottom = 30
      Width = 219
      Height = 96
      ItemHeight = 14
      HorzScroll = True
      OnItemFocus = lbPreStoredChecksumOnItemFocus
    end
    object AmountLabel1: TLabel
      Left = 8
      Bottom = 6
      Width = 60
      Height = 20
      Caption = 'Amount :'
    end
    object PreStoredChecksumAmount: TLabel
      Left = 70
      Bottom = 6
      Width = 55
      Height = 20
      Caption = '100'
    end
  end
  object GroupBox2: TGroupBox
    Left = 245
    Bottom = 340
    Width = 235
    Height = 150
    Caption = 'Filename stored in external file'
    object lbPreStoredFilename: TListBox
      Left = 8
      Bottom = 30
      Width = 219
      Height = 96
      ItemHeight = 14
      HorzScroll = True
      OnItemFocus = lbPreStoredFilenameOnItemFocus
    end
    object AmountLabel2: TLabel
      Left = 8
      Bottom = 6
      Width = 60
      Height = 20
      Caption = 'Amount :'
    end
    object PreStoredFileNameAmount: TLabel
      Left = 70
      Bottom = 6
      Width = 55
      Height = 20
      Caption = '100'
    end
  end
  object GroupBox3: TGroupBox
    Left = 485
    Bottom = 340
    Width = 235
    Height = 150
    Caption = 'Filesize stored in ex.File'
    object lbPreStoredFilesize: TListBox
      Left = 8
      Bottom = 30
      Width = 219
      Height = 96
      ItemHeight = 14
      HorzScroll = True
      OnItemFocus = lbPreStoredFilesizeOnItemFocus
    end
    object AmountLabel3: TLabel
      Left = 8
      Bottom = 6
      Width = 60
      Height = 20
      Caption = 'Amount :'
    end
    object PrestroedFilesizeAmount: TLabel
      Left = 70
      Bottom = 6
      Width = 55
      Height = 20
      Caption = '100'
    end
  end
  object GroupBox4: TGroupBox
    Left = 5
    Bottom = 185
    Width = 235
    Height = 150
    Caption = 'Checksum caculated from file'
    object lbFilesChecksum: TListBox
      Left = 8
      Bottom = 30
      Width = 219
      Height = 96
      ItemHeight = 14
      HorzScroll = True
    end
    object AmountLabel4: TLabel
      Left = 8
      Bottom = 6
      Width = 60
      Height = 20
      Caption = 'Amount :'
    end
    object ChecksumFromFileAmount: TLabel
      Left = 70
      Bottom = 6
      Width = 55
      Height = 20
      Caption = '100'
    end
  end
  object GroupBox5: TGroupBox
    Left = 245
    Bottom = 185
    Width = 235
    Height = 150
    Caption = 'Files selected for checking '
    object lbSelectedFiles: TListBox
      Left = 8
      Bottom = 30
      Width = 219
      Height = 96
      ItemHeight = 14
      HorzScroll = True
      OnItemFocus = lbSelectedFilesOnItemFocus
    end
    object AmountLabel5: TLabel
      Left = 8
      Bottom = 6
      Width = 60
      Height = 20
      Caption = 'Amount :'
    end
    object SelectedEntrysAmount: TLabel
      Left = 70
      Bottom = 6
      Width = 55
      Height = 20
      Caption = '100'
    end
    object IndexLabel: TLabel
      Left = 130
      Bottom = 6
      Width = 45
      Height = 20
      Caption = 'Index :'
    end
    object LabelReturnedIndex: TLabel
      Left = 175
      Bottom = 6
      Width = 52
      Height = 20
      Caption = '100'
    end
  end
  object GroupBox6: TGroupBox
    Left = 485
    Bottom = 185
    Width = 235
    Height = 150
    Caption = 'Files not found'
    object lbFileNotFound: TListBox
      Left = 8
      Bottom = 30
      Width = 219
      Height = 96
      ItemHeight = 14
      HorzScroll = True
    end
    object AmountLabel6: TLabel
      Left = 8
      Bottom = 6
      Width = 60
      Height = 20
      Caption = 'Amount :'
    end
    object FilesnotFoundAmount: TLabel
      Left = 70
      Bottom = 6
      Width = 55
      Height = 20
      Caption = '100'
    end
  end
  object GroupBox7: TGroupBox
    Left = 5
    Bottom = 30
    Width = 235
    Height = 150
    Caption = 'Files that appear as "BAD" for deleting'
    object lbBadFiles: TListBox
      Left = 8
      Bottom = 8
      Width = 219
      Height = 118
      ItemHeight = 14
      HorzScroll = True
    end
  end
  object GroupBox8: TGroupBox
    Left = 245
    Bottom = 30
    Width = 160
    Height = 150
    Caption = 'Timer Directorys'
    object lbTimerDirs: TListBox
      Left = 8
      Bottom = 8
      Width = 144
      Height = 118
      ItemHeight = 14
      HorzScroll = True
    end
  end
  object GroupBox9: TGroupBox
    Left = 410
    Bottom = 30
    Width = 130
    Height = 150
    Caption = 'Timer runtime'
    object LastTimerTime: TListBox
      Left = 8
      Bottom = 8
      Width = 114
      Height = 118
      ItemHeight = 14
      HorzScroll = True
    end
  end
  object GroupBox10: TGroupBox
    Left = 545
    Bottom = 30
    Width = 175
    Height = 150
    Caption = 'Filename of Checksumfile'
    object EditChecksum_File_Filename: TEdit
      Left = 8
      Bottom = 60
      Width = 159
      Height = 24
      ReadOnly = True
    end
  end
  object ChecksumModeCaption: TLabel
    Left = 10
    Bottom = 6
    Width = 110
    Height = 20
    Caption = 'Checksum Mode  :'
  end
  object LabelChecksumMode: TLabel
    Left = 120
    Bottom = 6
    Width = 110
    Height = 20
    Caption = 'CRC-32 / MD5'
  end
  object WarningLabel: TLabel
    Left = 240
    Bottom = 6
    Width = 480
    Height = 20
    Caption = '!! Warning the given Filename can not be found  !!'
    PenColor = 16711680
    Visible = False
  end
end

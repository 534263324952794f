object Form1: TForm1
  Caption = 'Tarvelo  '
  ClientWidth = 650
  ClientHeight = 356
  Position = poScreenCenter
  Icon = 'program.xpm'
  Menu = MainMenu1
  OnSetupShow = Form1OnSetupShow
  OnShow = FormShow
  object Label3: TLabel
    Anchors = [akLeft, akTop]  // the left column stays at the top
    Left = 10
    Bottom = 328
    Width = 230
    Height = 20
    Caption = 'SFV FILE'
  end
  object Edit1: TEdit
    Anchors = [akLeft, akTop]
    Left = 10
    Bottom = 300
    Width = 230
    Height = 26
    ReadOnly = True
    Text = ''
  end
  object LoadButton: TBitBtn
    Anchors = [akLeft, akTop]
    Left = 248
    Bottom = 298
    Width = 84
    Height = 30
    Caption = 'Load '
    Hint = 'Search for the *.SFV File'
    OnClick = LoadButtonClick
  end
  object GroupBox1: TGroupBox
    Anchors = [akLeft, akTop]
    Left = 10
    Bottom = 206
    Width = 322
    Height = 84
    Caption = 'Action'
    object RadioVerify: TRadioButton
      Left = 10
      Bottom = 36
      Width = 300
      Height = 20
      Caption = 'Verify SFV/MD5 File'
      Checked = True
      Hint = 'Turns Mode "Verify" on'
      OnClick = RadioVerifyClick
    end
    object RadioCreate: TRadioButton
      Left = 10
      Bottom = 10
      Width = 300
      Height = 20
      Caption = 'Create SFV/MD5 File'
      Hint = 'Turns Mode "Create" on '
      OnClick = RadioCreateClick
    end
  end
  object FilterButton: TButton
    Anchors = [akLeft, akTop]
    Left = 10
    Bottom = 170
    Width = 322
    Height = 28
    Caption = '~File selection filter'
    Enabled = False
    Visible = False
    OnClick = FilterButtonOnClick
  end
  object GroupBox2: TGroupBox
    Anchors = [akLeft, akTop]
    Left = 10
    Bottom = 46
    Width = 322
    Height = 116
    Caption = 'Quick Settings'
    object FileSizeCheckBox: TCheckBox
      Left = 10
      Bottom = 68
      Width = 300
      Height = 20
      Caption = 'Check even Filesize'
      Checked = True
      Enabled = False
      Hint = 'If possible even the size of the files will be checked'
      OnClick = FileSizeCheckBoxClick
    end
    object CheckBox2: TCheckBox
      Left = 10
      Bottom = 42
      Width = 300
      Height = 20
      Caption = 'Create Bad File Log'
      Enabled = False
      Hint = 'Creats a LOGFILE (*.TXT) of all the BAD files '
      OnClick = CheckBox2OnClick
    end
    object Label4: TLabel
      Left = 10
      Bottom = 12
      Width = 200
      Height = 20
      Caption = 'Filename for Logfile'
      Enabled = False
      Visible = False
    end
    object Button1: TButton
      Left = 236
      Bottom = 8
      Width = 76
      Height = 28
      Caption = 'Save'
      Visible = False
      OnClick = Button1OnClick
    end
  end
  object Edit2: TEdit
    Anchors = [akLeft, akTop]
    Left = 10
    Bottom = 12
    Width = 322
    Height = 26
    Visible = False
    Hint = 'Path&Name of the Logfile'
    Text = ''
  end
  object SaveDialog3: TSaveDialog
    DefaultExt = 'LOG'
    FileName = 'BadFiles'
    OkName = '~Save'
    Title = 'Save File'
  end
  object Label1: TLabel
    Anchors = [akLeft, akTop]  // above the list
    Left = 344
    Bottom = 328
    Width = 296
    Height = 20
    Caption = 'Current Directory :'
  end
  object Label2: TLabel
    Anchors = [akLeft, akTop, akRight]
    Left = 344
    Bottom = 288
    Width = 296
    Height = 38
    Caption = ''
    WordWrap = True
  end
  object FileListBox1: TFileListBox
    Anchors = [akLeft, akTop, akRight, akBottom]  // the list takes the room the window gains
    Left = 344
    Bottom = 86
    Width = 296
    Height = 198
    MultiSelect = True
    ExtendedSelect = True
    OnChange = FileListBox1OnChange
  end
  object NextButton: TBitBtn
    Left = 344
    Bottom = 46
    Width = 92
    Height = 32
    Caption = 'Next'
    PenColor = 16711680
    Enabled = False
    Hint = 'Stars the slected "Action" operation'
    OnClick = NextButtonClick
  end
  object BackButton: TBitBtn
    Left = 446
    Bottom = 46
    Width = 92
    Height = 32
    Caption = 'Back'
    Enabled = False
    Cancel = True
    ModalResult = cmCancel
    Hint = 'Cancel operation'
    OnClick = BackButtonOnClick
  end
  object HelpButton: TBitBtn
    Left = 548
    Bottom = 46
    Width = 92
    Height = 32
    Kind = bkHelp
    Caption = 'Help'
    Hint = 'Press here to get Help'
    OnClick = HelpButtonOnClick
  end
  object ErrorButton: TBitBtn
    Left = 344
    Bottom = 8
    Width = 144
    Height = 32
    Caption = 'Error(s)'
    Enabled = False
    Hint = 'Displays Files wich could not be found'
    OnClick = ErrorButtonOnClick
  end
  object CommentButton: TBitBtn
    Left = 496
    Bottom = 8
    Width = 144
    Height = 32
    Caption = 'Comments'
    Enabled = False
    Hint = 'Displays Comment (if possible)'
    OnClick = CommentButtonOnClick
  end
  object MainMenu1: TMainMenu
    object MenuItem1: TMenuItem
      Caption = '~Options'
      object MenuPreferences: TMenuItem
        Caption = '~Preferences'
        Hint = 'Adjust Tarvelo'
        OnClick = MenuPreferencesOnClick
      end
      object MenuItem3: TMenuItem
        Caption = 'Info'
        Hint = 'Displayes information of items stored ina SFV/MD5 File'
        OnClick = MenuItem3OnClick
      end
      object MenuAbout: TMenuItem
        Caption = '~About'
        Hint = 'Displayes ABOUT Box'
        OnClick = MenuAboutOnClick
      end
    end
  end
  object SaveDialog1: TSaveDialog
    OkName = '~Save'
    FilterIndex = 1
  end
  object SystemOpenDialog1: TSystemOpenDialog
  end
  object Timer1: TTimer
    Interval = 500
    OnTimer = Timer1OnTimer
  end
end

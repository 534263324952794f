object NotebookDlg1: TNotebookDlg1
  Caption = 'Tarvelo - Settings'
  ClientWidth = 488
  ClientHeight = 412
  object TabbedNotebook1: TTabbedNotebook
    Left = 4
    Bottom = 48
    Width = 480
    Height = 360
    OnSetupShow = TabbedNotebook1OnSetupShow
    object PageGeneral: TPage
      Caption = 'General'
      Hint = 'General Settings '
      object GroupBox1: TGroupBox
        Left = 10
        Bottom = 205
        Width = 455
        Height = 110
        Caption = 'Directory Creation'
        object CheckBox1: TCheckBox
          Left = 10
          Bottom = 60
          Width = 430
          Height = 20
          Caption = 'Create above Directory Message if all files are OK'
        end
        object Edit1: TEdit
          Left = 10
          Bottom = 33
          Width = 430
          Height = 22
        end
        object Label6: TLabel
          Left = 10
          Bottom = 8
          Width = 430
          Height = 18
          Caption = 'Note : Long Directory Names wont work on FAT16'
          PenColor = 16711680
        end
      end
      object CheckBox2: TCheckBox
        Left = 10
        Bottom = 175
        Width = 455
        Height = 20
        Caption = 'Save Program Window Position'
        Hint = 'Size+Position of the "Progress Window" will be saved for next time'
      end
      object CheckBox3: TCheckBox
        Left = 10
        Bottom = 150
        Width = 455
        Height = 20
        Caption = 'Error Popup when File(s) not found'
        Hint = 'Displays a window list of all files that could not be found'
      end
      object CheckBox4: TCheckBox
        Left = 10
        Bottom = 125
        Width = 455
        Height = 20
        Caption = 'After checking display Statistic'
        Hint = 'When checking of file CRC''S  is complete , a window will pop up telling you the result of the checking progress'
      end
      object CheckBox5: TCheckBox
        Left = 10
        Bottom = 100
        Width = 455
        Height = 20
        Caption = 'Enable Soundoutput (see Page Sounds)'
        Hint = 'This will enable you to play SOUNDS on some events'
      end
      object CheckBox7: TCheckBox
        Left = 10
        Bottom = 75
        Width = 455
        Height = 20
        Caption = 'Ignore "SFV" Comments'
        Hint = 'By enabling this Button,  the Program will not try to look for Comments stored in the SFV File'
      end
    end
    object PageAutomatic: TPage
      Caption = 'Automatic'
      Hint = 'Action that should be perforemed automaticaly'
      object AutoFunctionCheckBox: TCheckBox
        Left = 10
        Bottom = 280
        Width = 300
        Height = 20
        Caption = 'Enable Automatic Functions'
        OnClick = AutoFunctionCheckBoxOnClick
      end
      object RadioGroup1: TGroupBox
        Left = 10
        Bottom = 140
        Width = 455
        Height = 125
        Caption = 'Automaticaly '
        object RadioAutoDeletewithConfirm: TRadioButton
          Left = 10
          Bottom = 75
          Width = 430
          Height = 20
          Caption = 'Auto Delete "BAD" Files , but confirm me before deleting'
        end
        object RadioAutoDeletewithoutConfirm: TRadioButton
          Left = 10
          Bottom = 45
          Width = 430
          Height = 20
          Caption = 'Auto Delete "BAD" Files without *ANY* confirmation'
        end
        object RadioAutoRename: TRadioButton
          Left = 10
          Bottom = 15
          Width = 430
          Height = 20
          Caption = 'Auto Rename "BAD" Files to ".BAD" '
        end
      end
    end
    object PageTimer: TPage
      Caption = 'Timer '
      Hint = 'Timer Adjustment '
      object CheckBoxTimerControl: TCheckBox
        Left = 10
        Bottom = 280
        Width = 300
        Height = 20
        Caption = 'Enable Automatic Timer checking'
        OnClick = CheckBoxTimerControlOnClick
      end
      object GroupBoxTimer: TGroupBox
        Left = 10
        Bottom = 40
        Width = 455
        Height = 230
        Caption = 'Timer settings'
        object Label10: TLabel
          Left = 10
          Bottom = 180
          Width = 300
          Height = 18
          Caption = 'Path & Drive for start checking'
        end
        object EditTimerPath: TEdit
          Left = 10
          Bottom = 155
          Width = 380
          Height = 22
        end
        object ButtonTimerBrowse: TButton
          Left = 395
          Bottom = 155
          Width = 45
          Height = 22
          Caption = '..'
          OnClick = ButtonTimerBrowseOnClick
        end
        object Label9: TLabel
          Left = 10
          Bottom = 120
          Width = 150
          Height = 18
          Caption = 'check evry  : (Min)'
        end
        object SpinTimerValue: TSpinEdit
          Left = 165
          Bottom = 118
          Width = 80
          Height = 22
          MinValue = 1
          MaxValue = 1000
          Value = 1
        end
        object Label11: TLabel
          Left = 10
          Bottom = 85
          Width = 110
          Height = 18
          Caption = 'Timer Status  :'
        end
        object LabelTimerStatus: TLabel
          Left = 125
          Bottom = 85
          Width = 200
          Height = 18
          Caption = 'Not running'
        end
        object TimerButton: TBitBtn
          Left = 10
          Bottom = 40
          Width = 140
          Height = 30
          Caption = '~Start Timer'
          OnClick = TimerButtonOnClick
        end
        object TimerInfoLabel: TLabel
          Left = 10
          Bottom = 10
          Width = 430
          Height = 18
          Caption = 'Note : Timer will start working when you leave Settings over "Ok" Button'
          PenColor = 16711680
          Visible = False
        end
      end
    end
    object PageAppearance: TPage
      Caption = 'Appearance'
      Hint = 'Settings for appearance of Icons and Fonts'
      object GroupBox3: TGroupBox
        Left = 10
        Bottom = 170
        Width = 220
        Height = 135
        Caption = 'Icon SIze '
        object Label1: TLabel
          Left = 10
          Bottom = 90
          Width = 150
          Height = 18
          Caption = 'Icon Size (height)'
        end
        object Edit2: TEdit
          Left = 10
          Bottom = 65
          Width = 60
          Height = 22
        end
        object UpDown1: TUpDown
          Left = 70
          Bottom = 65
          Width = 16
          Height = 22
          Min = 0
          Max = 255
          Associate = Edit2
        end
        object Label2: TLabel
          Left = 10
          Bottom = 37
          Width = 150
          Height = 18
          Caption = 'Icon Size (witdh)'
        end
        object Edit3: TEdit
          Left = 10
          Bottom = 12
          Width = 60
          Height = 22
        end
        object UpDown2: TUpDown
          Left = 70
          Bottom = 12
          Width = 16
          Height = 22
          Min = 0
          Max = 255
          Associate = Edit3
        end
        object Button1: TButton
          Left = 115
          Bottom = 40
          Width = 90
          Height = 28
          Caption = 'Pre View'
          OnClick = Button1OnClick
        end
      end
      object GroupBox10: TGroupBox
        Left = 240
        Bottom = 170
        Width = 225
        Height = 135
        Caption = 'Program Font'
        object Label14: TLabel
          Left = 10
          Bottom = 90
          Width = 200
          Height = 18
          Caption = 'Current used Font :'
        end
        object EditFontName: TEdit
          Left = 10
          Bottom = 65
          Width = 205
          Height = 22
        end
        object Label15: TLabel
          Left = 10
          Bottom = 37
          Width = 60
          Height = 18
          Caption = 'Size'
        end
        object EditFontSize: TEdit
          Left = 10
          Bottom = 12
          Width = 60
          Height = 22
        end
        object FontButton: TButton
          Left = 115
          Bottom = 10
          Width = 100
          Height = 28
          Caption = '~Font'
          OnClick = FontButtonOnClick
        end
      end
      object RadioDetailView: TRadioButton
        Left = 10
        Bottom = 130
        Width = 300
        Height = 20
        Caption = 'Details view on checking'
      end
      object radioSymbolView: TRadioButton
        Left = 10
        Bottom = 105
        Width = 300
        Height = 20
        Caption = 'Symbol view on checking'
      end
    end
    object PageSounds1: TPage
      Caption = 'Sounds 1/2'
      object GroupBox2: TGroupBox
        Left = 10
        Bottom = 235
        Width = 455
        Height = 68
        Caption = 'Select sound for "BAD Files" (.WAV)'
        object Edit4: TEdit
          Left = 10
          Bottom = 12
          Width = 330
          Height = 22
        end
        object LoadButton1: TButton
          Left = 345
          Bottom = 12
          Width = 30
          Height = 22
          Caption = '...'
          OnClick = LoadButton1OnClick
        end
        object PlayButton1: TBitBtn
          Left = 380
          Bottom = 8
          Width = 65
          Height = 30
          Caption = 'Play'
          OnClick = PlayButton1OnClick
        end
      end
      object GroupBox4: TGroupBox
        Left = 10
        Bottom = 160
        Width = 455
        Height = 68
        Caption = 'Select sound for "File not found"'
        object Edit5: TEdit
          Left = 10
          Bottom = 12
          Width = 330
          Height = 22
        end
        object LoadButton2: TButton
          Left = 345
          Bottom = 12
          Width = 30
          Height = 22
          Caption = '...'
          OnClick = LoadButton2OnClick
        end
        object PlayButton2: TBitBtn
          Left = 380
          Bottom = 8
          Width = 65
          Height = 30
          Caption = 'Play'
          OnClick = PlayButton2OnClick
        end
      end
      object GroupBox5: TGroupBox
        Left = 10
        Bottom = 85
        Width = 455
        Height = 68
        Caption = 'Select sound for "Wrong Filesize"'
        object Edit6: TEdit
          Left = 10
          Bottom = 12
          Width = 330
          Height = 22
        end
        object LoadButton3: TButton
          Left = 345
          Bottom = 12
          Width = 30
          Height = 22
          Caption = '...'
          OnClick = LoadButton3OnClick
        end
        object PlayButton3: TBitBtn
          Left = 380
          Bottom = 8
          Width = 65
          Height = 30
          Caption = 'Play'
          OnClick = PlayButton3OnClick
        end
      end
      object GroupBox6: TGroupBox
        Left = 10
        Bottom = 10
        Width = 455
        Height = 68
        Caption = 'Select sound for "I/O Error"'
        object Edit7: TEdit
          Left = 10
          Bottom = 12
          Width = 330
          Height = 22
        end
        object LoadButton4: TButton
          Left = 345
          Bottom = 12
          Width = 30
          Height = 22
          Caption = '...'
          OnClick = LoadButton4OnClick
        end
        object PlayButton4: TBitBtn
          Left = 380
          Bottom = 8
          Width = 65
          Height = 30
          Caption = 'Play'
          OnClick = PlayButton4OnClick
        end
      end
    end
    object PageSounds2: TPage
      Caption = 'Sounds 2/2'
      Hint = 'Path Settings for soundfiles'
      object Label7: TLabel
        Left = 10
        Bottom = 285
        Width = 455
        Height = 18
        Caption = 'For easier switching between Sound files you can here store'
      end
      object Label8: TLabel
        Left = 10
        Bottom = 265
        Width = 455
        Height = 18
        Caption = 'your 4 primary path where your *.WAV files are stored'
      end
      object GroupBox7: TGroupBox
        Left = 10
        Bottom = 60
        Width = 455
        Height = 195
        Caption = 'Current Path(s)'
        object ListBox1: TListBox
          Left = 10
          Bottom = 10
          Width = 435
          Height = 160
          OnItemFocus = ListBox1OnItemFocus
        end
      end
      object AddPath: TButton
        Left = 10
        Bottom = 15
        Width = 120
        Height = 30
        Caption = 'Add Path'
        OnClick = AddPathOnClick
      end
      object DeletePathButton: TButton
        Left = 140
        Bottom = 15
        Width = 120
        Height = 30
        Caption = 'Delete Path'
        OnClick = DeletePathButtonOnClick
      end
    end
    object PageErrors: TPage
      Caption = 'Errors'
      Hint = 'Controls what to due with invalid Entrys in Checksumfiles'
      object Label16: TLabel
        Left = 10
        Bottom = 285
        Width = 455
        Height = 18
        Caption = 'If an Error in a SFV/MD5 Checksum file is found , what should be done :'
      end
      object GroupBox11: TGroupBox
        Left = 10
        Bottom = 150
        Width = 455
        Height = 125
        Caption = 'Select one of the following :'
        object RadioButton1: TRadioButton
          Left = 10
          Bottom = 75
          Width = 430
          Height = 20
          Caption = 'Display Error Message, continue running Program'
        end
        object RadioButton2: TRadioButton
          Left = 10
          Bottom = 45
          Width = 430
          Height = 20
          Caption = 'Display Error Message, stop Program execution'
        end
        object RadioButton3: TRadioButton
          Left = 10
          Bottom = 15
          Width = 430
          Height = 20
          Caption = 'Display NO Error Message, continue running Program  '
        end
      end
      object CheckBox6: TCheckBox
        Left = 10
        Bottom = 115
        Width = 455
        Height = 20
        Caption = 'Disable "Stop Timer" Command  (see HELP for details)'
      end
    end
  end
  object OkButton: TBitBtn
    Left = 10
    Bottom = 8
    Width = 100
    Height = 32
    Kind = bkOK
    Default = True
    Caption = '~Ok'
    Hint = 'Click here to accept'
    OnClick = OkButtonOnClick
  end
  object CancelButton: TBitBtn
    Left = 120
    Bottom = 8
    Width = 100
    Height = 32
    Kind = bkCancel
    Caption = '~Cancel'
    Hint = 'Click here to cancel operation'
  end
  object HelpButton: TBitBtn
    Left = 378
    Bottom = 8
    Width = 100
    Height = 32
    Kind = bkHelp
    Caption = '~Help'
    Hint = 'Click here to get help'
    OnClick = HelpButtonOnClick
  end
  object ImageList1: TImageList
    Pictures = ('settings/sample_icon.xpm')
  end
  object SystemOpenDialog1: TSystemOpenDialog
  end
  object ChangeDirDialog1: TChangeDirDialog
  end
  object ChangeDirDialog2: TChangeDirDialog
    Caption = 'Select directory'
    OkName = '~Ok'
  end
end

object MyFileOpenDialog: TMyFileOpenDialog
  Caption = 'Select File'
  ClientWidth = 464
  ClientHeight = 307
  Menu = MainMenu1
  OnCreate = FileBoxFormOnCreate
  OnDestroy = FileBoxFormOnDestroy
  OnSetupShow = FileBoxFormOnSetupShow
  OnDismissDlg = FileBoxFormOnDismissDlg
  object Edit1: TEdit
    Left = 90
    Bottom = 10
    Width = 173
    Height = 26
    Text = ''
    MaxLength = 32767
    TabOrder = 0
  end
  object OkButton: TBitBtn
    Anchors = [akRight, akBottom]
    Left = 366
    Bottom = 48
    Width = 92
    Height = 30
    Kind = bkOK
    Caption = '~Ok'
    ModalResult = cmOK
    Hint = 'Accept a file'
    OnClick = OkButtonOnClick
  end
  object BitBtn2: TBitBtn
    Anchors = [akRight, akBottom]
    Left = 366
    Bottom = 10
    Width = 92
    Height = 30
    Kind = bkCancel
    Caption = '~Cancel'
    Cancel = True
    ModalResult = cmCancel
    Hint = 'Cancel loading of file'
  end
  object BMPListBox: TBitmapListBox
    Anchors = [akLeft, akTop, akRight, akBottom]  // the list takes the room the window gains
    Left = 6
    Bottom = 106
    Width = 453
    Height = 165
    Sorted = False
    PopupMenu = PopupMenu1
    OnItemFocus = BMPListBoxOnItemFocus
    OnItemSelect = BMPListBoxOnItemSelect
  end
  object Label1: TLabel
    Left = 8
    Bottom = 13
    Width = 80
    Height = 20
    Caption = 'File Name :'
  end
  object Label2: TLabel
    Left = 8
    Bottom = 51
    Width = 80
    Height = 20
    Caption = 'File Type :'
  end
  object MainMenu1: TMainMenu
    Font = '9.WarpSans'
    object MenuItem1: TMenuItem
      Caption = '~Option'
      object MenuItem2: TMenuItem
        Caption = '~Directorys first'
        Checked = True
        OnClick = MenuItem2OnClick
      end
      object MenuItem3: TMenuItem
        Caption = '~Files first'
        OnClick = MenuItem3OnClick
      end
    end
    object MenuItem4: TMenuItem
      Caption = '~Sorting'
      object MenuItem5: TMenuItem
        Caption = '~Enable Sort'
        OnClick = MenuItem5OnClick
      end
      object MenuItem6: TMenuItem
        Caption = '~Disable Sort'
        Checked = True
        OnClick = MenuItem6OnClick
      end
    end
  end
  object FilterComboBox1: TFilterComboBox
    Left = 90
    Bottom = 48
    Width = 173
    Height = 26
    Filter = 'All Files (*.*)|*.*|SFV Files (*.SFV)|*.SFV'
    Text = 'All Files (*.*)'
    OnChange = FilterComboBox1OnChange
  end
  object BitmapListBox1: TBitmapListBox
    Anchors = [akLeft, akTop, akRight]  // the folder above the list
    Left = 6
    Bottom = 280
    Width = 325
    Height = 21
    Enabled = False
  end
  object TabSet1: TTabSet
    Anchors = [akLeft, akRight, akBottom]
    Left = 6
    Bottom = 82
    Width = 357
    Height = 21
    Style = tsOwnerDraw
    OnChange = TabSet1OnChange
    OnDrawTab = TabSet1OnDrawTab
    OnMeasureTab = TabSet1OnMeasureTab
    OnClick = TabSet1OnClick
  end
  object BitBtn1: TBitBtn
    Anchors = [akTop, akRight]
    Left = 336
    Bottom = 278
    Width = 29
    Height = 25
    Glyph = 'filebox/folder_up.xpm'
    Hint = 'goes up one Level'
    OnClick = BitBtn1OnClick
  end
  object ImageList1: TImageList
    Pictures = (
      'filebox/sfv.xpm'
      'filebox/folder.xpm'
      'filebox/chip.xpm'
      'filebox/hard_disk.xpm'
      'filebox/cdrom.xpm'
      'filebox/diskette.xpm'
      'filebox/folder_open.xpm'
      'filebox/sheet.xpm'
      'filebox/program.xpm'
      'filebox/book.xpm'
      'filebox/command.xpm'
      'filebox/picture.xpm'
      'filebox/music.xpm'
      'filebox/zip.xpm'
      'filebox/chip.xpm'
      'filebox/removable.xpm'
      'filebox/network_disk.xpm')
  end
  object PopupMenu1: TPopupMenu
    Font = '9.WarpSans'
    object MenuPopupDelete: TMenuItem
      Caption = '~Delete'
      Hint = 'Delete all files within a directory (deltree)'
      OnClick = MenuPopupDeleteOnClick
    end
    object PopupMenuRename: TMenuItem
      Caption = '~Rename'
      Hint = 'Rename a file or folder'
      OnClick = PopupMenuRenameOnClick
    end
    object PopupMenuNewFolder: TMenuItem
      Caption = '~New Folder'
      Hint = 'Creates a new folder'
      OnClick = PopupMenuNewFolderOnClick
    end
  end
  object BalloonHint1: TBalloonHint
  end
end

object Form10: TForm10
  Caption = 'Directory'
  ClientWidth = 330
  ClientHeight = 330
  Menu = MAINMENU1
  OnSetupShow = FORM10ONSETUPSHOW
  OnDismissDlg = FORM10ONDISMISSDLG
  object LABEL1: TLabel
    Left = 8
    Bottom = 298
    Width = 50
    Height = 20
    Caption = 'Drive :'
  end
  object DRIVECOMBOBOX1: TDriveComboBox
    Left = 60
    Bottom = 296
    Width = 80
    Height = 24
  end
  object LABEL2: TLabel
    Left = 150
    Bottom = 298
    Width = 70
    Height = 20
    Caption = 'File Type :'
  end
  object FILTERCOMBOBOX1: TFilterComboBox
    Left = 222
    Bottom = 296
    Width = 100
    Height = 24
    Filter = 'All Files (*.*)|*.*|SFV Files (*.SFV)|*.SFV|MD5 Files (*.MD5)|*.MD5'
    OnChange = FILTERCOMBOBOX1ONCHANGE
  end
  object BMPLISTBOX: TBitmapListBox
    Left = 8
    Bottom = 80
    Width = 314
    Height = 208
    Sorted = False
  end
  object EDIT1: TEdit
    Left = 8
    Bottom = 48
    Width = 314
    Height = 24
  end
  object LISTBOX1: TListBox
    Left = 8
    Bottom = 80
    Width = 10
    Height = 10
    Visible = False
  end
  object BUTTON1: TButton
    Left = 222
    Bottom = 10
    Width = 100
    Height = 30
    Caption = '~Help'
    Visible = False
  end
  object BITBTN1: TBitBtn
    Left = 8
    Bottom = 10
    Width = 100
    Height = 30
    Kind = bkOK
  end
  object BITBTN2: TBitBtn
    Left = 115
    Bottom = 10
    Width = 100
    Height = 30
    Kind = bkCancel
  end
  object MAINMENU1: TMainMenu
    object MENUITEM1: TMenuItem
      Caption = '~Option'
      object MENUITEM2: TMenuItem
        Caption = '~Directorys first'
        Checked = True
        OnClick = MENUITEM2ONCLICK
      end
      object MENUITEM3: TMenuItem
        Caption = '~Files first'
        OnClick = MENUITEM3ONCLICK
      end
    end
    object MENUITEM4: TMenuItem
      Caption = '~Sorting'
      object MENUITEM5: TMenuItem
        Caption = '~Enable Sort'
        OnClick = MENUITEM5ONCLICK
      end
      object MENUITEM6: TMenuItem
        Caption = '~Disable Sort'
        Checked = True
        OnClick = MENUITEM6ONCLICK
      end
    end
  end
  object IMAGELIST1: TImageList
    Pictures = (
      'filebox/folder_up.xpm'
      'filebox/sheet.xpm'
      'filebox/folder.xpm')
  end
end

object FilterDialog: TFilterDialog
  Caption = 'File Selection Filter'
  ClientWidth = 273
  ClientHeight = 120
  Position = poScreenCenter
  OnSetupShow = FilterDialogOnSetupShow
  object Label1: TLabel
    Left = 12
    Bottom = 92
    Width = 250
    Height = 20
    Caption = 'Please specify a selection mask '
  end
  object ComboBox1: TComboBox
    Left = 12
    Bottom = 58
    Width = 249
    Height = 26
    Text = '*.*'
    Duplicates = False
  end
  object FileSelectionButton: TButton
    Left = 12
    Bottom = 12
    Width = 78
    Height = 30
    Caption = '~Select'
    Default = True
    OnClick = FileSelectionButtonOnClick
  end
  object FileDeSelectButton: TButton
    Left = 98
    Bottom = 12
    Width = 78
    Height = 30
    Caption = '~Deselect'
    OnClick = FileDeSelectButtonOnClick
  end
  object CloseButton: TButton
    Left = 184
    Bottom = 12
    Width = 78
    Height = 30
    Caption = '~Close'
    ModalResult = cmCancel
    Cancel = True
  end
end

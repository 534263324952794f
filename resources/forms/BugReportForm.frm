object BugReportForm: TBugReportForm
  Caption = 'BUG Window'
  ClientWidth = 292
  ClientHeight = 244
  OnSetupShow = BugReportFormOnSetupShow
  object Image1: TImage
    Left = 8
    Bottom = 204
    Width = 32
    Height = 32
    Picture = 'bug_warning.xpm'
  end
  object Label1: TLabel
    Left = 48
    Bottom = 210
    Width = 236
    Height = 20
    Caption = '!! Warning BUG appeart !!'
  end
  object Memo1: TMemo
    Left = 8
    Bottom = 72
    Width = 277
    Height = 125
  end
  object Label2: TLabel
    Left = 8
    Bottom = 46
    Width = 120
    Height = 18
    Caption = '10'
  end
  object Button1: TButton
    Left = 8
    Bottom = 8
    Width = 80
    Height = 28
    Caption = '~OK'
    OnClick = Button1OnClick
  end
  object Button2: TButton
    Left = 180
    Bottom = 8
    Width = 105
    Height = 28
    Caption = '~InfoDataForm'
    OnClick = Button2OnClick
  end
end

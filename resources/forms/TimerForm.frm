object TimerForm: TTimerForm
  Caption = 'Timer'
  ClientWidth = 701
  ClientHeight = 47
  BorderIcons = []
  object Label1: TLabel
    Left = 56
    Bottom = 6
    Width = 640
    Height = 36
    WordWrap = True
    Caption = 'Checking for not processed SFV Files ...'
  end
  object AnalogClock1: TAnalogClock
    Left = 4
    Bottom = 4
    Width = 41
    Height = 37
    HourColor = 16711680
    MinuteColor = 255
    SecondColor = 16776960
  end
end

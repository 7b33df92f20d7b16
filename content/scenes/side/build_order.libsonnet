// The side scenes in the build list. Those that go on to the next scene of the build order (the recap, the title
// card and the prison) are each followed by the one they lead to.
[
  'SideScenes', 'Recap', 'Level03Prev', 'Prison', 'RealWorld',
  'AntiEnthrallment', 'LoginPlatformChoose', 'Title', 'TitleIntro', 'TitleIntroTimed', 'TransitionTitle',
  'TextCard', 'Level2_Ozrin', 'LevelIntro_En_Quenby', 'RealWorldEnding', 'StarFields', 'FallingHouse',
  'KitPlayground', 'WalkerPlayground', 'ReplayTool', 'Test', 'DevOverlays', 'SaveProcessTest', 'DesktopBackdrop', 'proto', 'ProtoStart',
]

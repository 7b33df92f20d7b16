// Two small rooms that a script fades between. Each shows a title in the player's language and hears the bus.
local s = import 'lib/scene.libsonnet';

local managers = s.object('Managers', [
  s.component('EventManager'),
  s.component('LocalizationManager', { currentLanguageID: 1, languageFiles: ['Language/English.xml', 'Language/Chinese.xml'] }),
]);
local room(name, title) = s.scene(name, [
  managers,
  s.object('Title', [s.component('WorldText'), s.component('LocalizationUIText', { key: title })]),
  s.object('Probe', [s.component('SceneProbe', { ListenFor: 'EVENT_ID_GAME_FADE_OVER' })]),
]);

[
  s.file('settings.json', { scenes: ['FadeHall', 'FadeCellar', 'ScreenProbe'] }),
  room('FadeHall', 'FadeHallTitle'),
  room('FadeCellar', 'FadeCellarTitle'),
  { texts: { FadeHallTitle: { en: 'The hall', zh: '大厅' }, FadeCellarTitle: { en: 'The cellar', zh: '地窖' } } },
]

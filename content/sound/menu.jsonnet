// The bank that the global manager loads first: the music of the menus and the credits.
local sound = import 'lib/sound.libsonnet';

sound.bank('Menu', {
  Mus_Menu_LP: sound.score(sound.music('calm', 4)),
  Mus_Menu_ReEnter: sound.score(sound.music('calm', 4, 2)),
  Mus_Credits: sound.score(sound.music('bright', 4)),
})

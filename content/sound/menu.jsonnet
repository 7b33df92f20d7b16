// The bank that the global manager loads first: the music of the menus and the credits.
local sound = import 'lib/sound.libsonnet';

local stopCredits(fade, everywhere) = [
  { action: 'stop', sound: 'Mus_Credits', fade: fade, global: everywhere },
  { action: 'stop', sound: 'Mus_Credits_Movie', fade: fade, global: everywhere },
];

sound.bank('Menu', {
  Mus_Menu_LP: sound.score(sound.music('calm', 4)),
  Mus_Menu_ReEnter: sound.score(sound.music('calm', 4, 2)),
  Mus_Credits: sound.score(sound.music('bright', 4)),
  // Posted with the credits music as the credits film starts: the same chords at the same pace, held softly, once.
  Mus_Credits_Movie: sound.score(sound.pad('bright', 4)),
  // Struck as the film before the credits begins.
  UI_Credit_Start: sound.ui(sound.chime([67, 74, 79])),
}, {
  // The credits music ends with the credits; the menu's music, back after them, takes over from whatever still plays.
  Stop_Mus_Credits: stopCredits(0, false),
  Play_Mus_Menu_ReEnter: stopCredits(1.5, true) + [{ action: 'play', sound: 'Mus_Menu_ReEnter' }],
})

// Short films of title cards. See docs/content.md.
local sound = import 'sound.libsonnet';

local pick(text, language) = if std.isString(text) then text else text[language];

{
  // Each text is a string or { en:, zh: }. With a `voice` the caption is spoken, and the card stays until it is said.
  card(title, caption='', heading='', seconds=3, voice=null)::
    { title: title, caption: caption, heading: heading, seconds: seconds, voice: voice },

  // A unit with one film at `path` below StreamingAssets/. With neither music nor a voice it has no sound track.
  film(path, language, cards, music=sound.music()):: {
    videos+: {
      ['StreamingAssets/' + path]: {
        [if music != null then 'music']: music,
        cards: [
          {
            heading: pick(cards[i].heading, language),
            title: pick(cards[i].title, language),
            caption: pick(cards[i].caption, language),
            seconds: cards[i].seconds,
            [if cards[i].voice != null then 'speech']:
              sound.speech(path + '_' + (i + 1), language, self.caption, cards[i].voice),
          }
          for i in std.range(0, std.length(cards) - 1)
        ],
      },
    },
  },
}

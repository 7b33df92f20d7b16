// Short films of title cards. See docs/content.md.
local sound = import 'sound.libsonnet', g = import 'graph.libsonnet';

local pick(text, language) = if std.isString(text) then text else text[language];

{
  // Each text is a string or { en:, zh: }. With a `voice` the caption is spoken, and the card stays until it is said.
  card(title, caption='', heading='', seconds=3, voice=null)::
    { title: title, caption: caption, heading: heading, seconds: seconds, voice: voice },

  // The names that the video manager's films before the credits and of the credits have in a language ('en' or
  // 'cn'): the chain plays one name of each, so the scenes that start it give it those of the player's language.
  creditFilms(suffix):: { StrBeforeCreditMovie: 'before_credits_' + suffix + '.webm', PathOfCreditVideo: 'credits_' + suffix + '.webm' },
  // Graph steps that give the video manager the credit films of the current language.
  creditFilmsInLanguage::
    local give(suffix) = [g.set('$GameVideoManager', field, $.creditFilms(suffix)[field]) for field in ['StrBeforeCreditMovie', 'PathOfCreditVideo']];
    g.when(g.eq(g.node('GetCurrentLanguage'), 1), give('en'), give('cn')),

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

// What the screens of all chapters share: their pictures, texts, sounds and templates.
(import 'lib/level_screen.libsonnet').shared

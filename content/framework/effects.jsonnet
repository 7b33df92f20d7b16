// The grain of the noise glitch: grey noise that the effect's shader tiles over the screen.
local s = import 'lib/scene.libsonnet';

s.file('Resources/Shaders/GlitchNoiseTex.png',
       '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">' +
       '<filter id="grain" x="0" y="0" width="100%" height="100%">' +
       '<feTurbulence type="fractalNoise" baseFrequency="0.8" numOctaves="2" seed="7" stitchTiles="stitch"/>' +
       '<feColorMatrix type="saturate" values="0"/></filter>' +
       '<rect width="256" height="256" filter="url(#grain)"/></svg>')

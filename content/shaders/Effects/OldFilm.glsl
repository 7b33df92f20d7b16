// An old film: sepia, a dark rim, flicker, and scratches and dust that run over the picture.
uniform vec4 _SepiaColor;
uniform float _VignetteAmount;
uniform float _EffectAmount;
uniform sampler2D _VignetteTex;
uniform sampler2D _ScratchesTex;
uniform float _ScratchesXSpeed;
uniform float _ScratchesYSpeed;
uniform sampler2D _DustTex;
uniform float _DustXSpeed;
uniform float _DustYSpeed;
uniform float _RandomValue;

vec4 Shade() {
  vec4 picture = Surface();
  float grey = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
  vec3 sepia = grey * _SepiaColor.rgb;
  vec2 centred = uv - 0.5;
  float rim = 1.0 - dot(centred, centred) * 1.6 * _VignetteAmount;
  float flicker = 1.0 + _RandomValue * 0.04;
  vec3 scratches = texture(_ScratchesTex, uv + vec2(_ScratchesXSpeed, _ScratchesYSpeed) * _Time).rgb;
  vec3 dust = texture(_DustTex, uv + vec2(_DustXSpeed, _DustYSpeed) * _RandomValue).rgb;
  vec3 film = sepia * rim * flicker * texture(_VignetteTex, uv).rgb * scratches * dust;
  return vec4(mix(picture.rgb, film, _EffectAmount), picture.a);
}

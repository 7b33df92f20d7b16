// Noise, rolling scan lines and a colour split over the camera's picture. Pass 1 tears whole bands sideways.
uniform float _Blend;
uniform float _Frequency;
uniform float _Interference;
uniform float _Noise;
uniform float _ScanLine;
uniform float _Colored;
uniform sampler2D _NoiseTex;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

vec4 Shade() {
  vec2 at = uv;
  float band = floor(at.y * 24.0 + _Time * _Frequency * 3.0);
  float tear = (Hash(vec2(band, floor(_Time * 12.0))) - 0.5) * 0.04 * _Blend;
  if (_Pass == 1) at.x += tear * 3.0; else at.x += tear * step(0.8, Hash(vec2(band, 7.0)));
  float wave = sin(at.y * _Interference + _Time * 40.0) * 0.0015 * _Blend;
  at.x += wave;
  float split = _Colored * 0.01 * _Blend;
  vec4 picture = texture(_MainTex, at);
  picture.r = texture(_MainTex, at + vec2(split, 0.0)).r;
  picture.b = texture(_MainTex, at - vec2(split, 0.0)).b;
  vec2 drift = vec2(Hash(vec2(floor(_Time * 24.0), 3.0)), Hash(vec2(floor(_Time * 24.0), 9.0)));
  float grain = (texture(_NoiseTex, at * _ScreenSize / 256.0 + drift).r - 0.5) * _Noise * 2.0 * _Blend;
  float lines = 1.0 - _ScanLine * 0.25 * _Blend * step(0.5, fract(at.y * _ScreenSize.y * 0.5));
  return vec4(clamp(picture.rgb * lines + grain, 0.0, 1.0) * color.rgb, picture.a * color.a);
}

// An analog glitch: rows jitter sideways, the picture jumps and shakes, and the colours drift apart.
uniform vec4 _ScanLineJitter;
uniform vec4 _VerticalJump;
uniform float _HorizontalShake;
uniform vec4 _ColorDrift;

float Hash(float x, float y) { return fract(sin(x * 12.9898 + y * 78.233) * 43758.5453); }

vec4 Shade() {
  float u = uv.x;
  float v = uv.y;
  float jitter = Hash(v, _Time) * 2.0 - 1.0;
  jitter *= step(_ScanLineJitter.y, abs(jitter)) * _ScanLineJitter.x;
  float jump = mix(v, fract(v + _VerticalJump.y), _VerticalJump.x);
  float shake = (Hash(_Time, 2.0) - 0.5) * _HorizontalShake;
  float drift = sin(jump + _ColorDrift.y) * _ColorDrift.x;
  vec4 one = texture(_MainTex, fract(vec2(u + jitter + shake, jump)));
  vec4 two = texture(_MainTex, fract(vec2(u + jitter + shake + drift, jump)));
  return vec4(one.r, two.g, one.b, one.a) * color;
}

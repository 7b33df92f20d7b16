// The listener's model: two flat tones of light, and a rim in `_OutlineColor` where the surface turns away from the
// overhead view, so that the figure stands out from the floor.
uniform vec4 _OutlineColor;

vec4 Shade() {
  vec4 surface = Surface();
  vec3 facing = normalize(normal);
  vec3 light = _Ambient;
  for (int i = 0; i < LIGHT_COUNT; ++i) {
    vec4 place = _LightPlaces[i];
    vec3 towards = normalize(place.xyz - position * sign(place.w));
    light += _LightColors[i] * step(0.35, dot(facing, towards));
  }
  vec3 toned = surface.rgb * min(light, vec3(1.0));
  float rim = step(0.75, 1.0 - abs(facing.y));
  return vec4(mix(toned, _OutlineColor.rgb * surface.a, rim * _OutlineColor.a), surface.a);
}

// GLSL of the engine's programs, written for both GLSL 3.30 core and GLSL ES 3.00
// (the version line is added at run time). The scene program comes in variants chosen
// by LIT, TEXTURED, ALPHA_TEST and FOG: a discard or an unused texture fetch would
// slow every fragment of plain opaque meshes (a software rasteriser loses early depth).
#pragma once

namespace engine::gl {

inline constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
#ifdef LIT
  // Inverse-transpose of a rotation-and-scale matrix: divide by the squared scales.
  vec3 s2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
  vNormal = mat3(model) * (aNormal / max(s2, vec3(1e-12)));
#else
  vNormal = aNormal;
#endif
  vUv = aUv;
  vColor = aColor * iColor;
  vWorld = world.xyz;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kSceneFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform float uCutoff;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEmission;
uniform vec3 uCameraPos;
uniform vec2 uFogRange;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 c = texture(uTexture, vUv) * vColor;
#else
  vec4 c = vColor;
#endif
#ifdef ALPHA_TEST
  if (c.a < uCutoff) discard;
#endif
  vec3 rgb = c.rgb;
#ifdef LIT
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDir), 0.0);
  rgb = c.rgb * (uAmbient + uLightColor * diffuse);
#endif
  rgb += uEmission;
#ifdef FOG
  float f = clamp((uFogRange.y - length(vWorld - uCameraPos)) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  rgb = mix(uFogColor, rgb, f);
#endif
  fragColor = vec4(rgb, c.a);
}
)";

inline constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace engine::gl
